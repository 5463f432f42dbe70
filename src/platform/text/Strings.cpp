/*
 * Compares and splits text without copying its characters.
 */
#include "platform/text/Strings.h"

#include <algorithm>
#include <cctype>

namespace qv::platform {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The parameters are `unsigned char` because `std::tolower` must not be given a negative
    // `char`.
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t at = text.find(separator); at != text.npos; at = text.find(separator)) {
        parts.push_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    // The rest is a part too: "a,,b" gives "a", "" and "b", and an empty text gives one empty
    // part.
    parts.push_back(text);
    return parts;
}

} // namespace qv::platform
