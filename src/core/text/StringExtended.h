#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qv {

class StringExtended {
public:
    static std::string Base64Encode(std::string_view text);

    // None for what is not Base64. Decoded bytes that are not UTF-8 become U+FFFD.
    static std::optional<std::string> Base64Decode(std::string_view encoded);

    // Latin letters and digits from the engine's random source, so not for secrets.
    static std::string RandomString(int size);

    // "hELLO" becomes "Hello".
    static std::string Capitalize(std::string_view text);

    // "hELLO" becomes "HELLO".
    static std::string FirstCharToUpper(std::string_view text);
};

} // namespace qv
