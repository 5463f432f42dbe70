#pragma once

#include <memory>
#include <string>

namespace qv::platform {

// Hands an address to the device: a web page, a store page or a mail link.
class UrlOpener {
public:
    static std::unique_ptr<UrlOpener> CreateDefault();
    virtual ~UrlOpener() = default;

    virtual void Open(const std::string& url) = 0;

    // An http, https or mailto address without control characters.
    static bool IsWebOrMail(const std::string& url);
};

} // namespace qv::platform
