#pragma once

#include <memory>
#include <string>

namespace qv::platform {

struct ShareContent {
    std::string Title;
    std::string Text;
    std::string Link;

    bool operator==(const ShareContent&) const = default;
};

class ShareSheet {
public:
    static std::unique_ptr<ShareSheet> CreateDefault();
    virtual ~ShareSheet() = default;

    virtual void Share(const ShareContent& content) = 0;
};

} // namespace qv::platform
