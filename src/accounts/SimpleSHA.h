#pragma once

#include <string>
#include <string_view>

namespace qv {

class SimpleSHA {
public:
    // The 32-byte SHA-256 digest of the text's ASCII form; a character outside ASCII counts as "?".
    static std::string GetSha256(std::string_view text);
};

} // namespace qv
