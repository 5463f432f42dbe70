#include "platform/net/HttpFields.h"

#include <algorithm>
#include <cctype>

namespace qv::platform {

std::optional<std::string> FindHeader(const HttpFields& headers, std::string_view name) {
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    for (const auto& [key, value] : headers)
        if (std::ranges::equal(key, name, sameLetter))
            return value;
    return std::nullopt;
}

} // namespace qv::platform
