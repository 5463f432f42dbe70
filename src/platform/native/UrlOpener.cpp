#include "platform/native/UrlOpener.h"

#include "platform/text/Utf8.h"

#include <algorithm>
#include <cctype>

namespace qv::platform {

bool UrlOpener::IsWebOrMail(const std::string& url) {
    const std::string lower = utf8::ToLower(url);
    return (lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("mailto:")) &&
           std::ranges::none_of(url, [](unsigned char c) { return std::iscntrl(c); });
}

} // namespace qv::platform
