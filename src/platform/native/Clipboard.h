#pragma once

#include <memory>
#include <string>

namespace qv::platform {

class Clipboard {
public:
    static std::unique_ptr<Clipboard> CreateDefault();
    virtual ~Clipboard() = default;

    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
};

} // namespace qv::platform
