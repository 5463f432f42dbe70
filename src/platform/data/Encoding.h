#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qv::platform {

// RFC 4648, padded. Decoding skips white space and gives none for anything else that is not Base64.
std::string Base64Encode(std::string_view bytes);
std::optional<std::string> Base64Decode(std::string_view text);

// The 32 bytes of the digest.
std::string Sha256(std::string_view bytes);

// Every byte but letters, digits and "-._~" becomes "%XX".
std::string PercentEncode(std::string_view text);

// A "%" without two hex digits after it stays as it is, and so does "+".
std::string PercentDecode(std::string_view text);

} // namespace qv::platform
