/*
 * Scans from the front, so of several headers with the same name the earliest is the one copied
 * out.
 */
#include "platform/net/HttpFields.h"

#include "platform/text/Strings.h"

namespace qv::platform {

std::optional<std::string> FindHeader(const HttpFields& headers, std::string_view name) {
    for (const auto& [key, value] : headers)
        if (EqualsIgnoringCase(key, name))
            return value;
    return std::nullopt;
}

} // namespace qv::platform
