#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qv::server {

// Equal lengths and equal bytes, in a time that does not depend on where they differ.
bool SameBytes(std::string_view left, std::string_view right);

std::string RandomBytes(std::size_t count);

std::string HmacSha256(std::string_view key, std::string_view data);

// URL-safe Base64 without padding, as tokens carry it.
std::string Base64UrlEncode(std::string_view bytes);
std::optional<std::string> Base64UrlDecode(std::string_view text);

// "pbkdf2-sha256$ROUNDS$SALT$HASH", with a salt of its own.
std::string HashPassword(std::string_view password, int rounds);
bool CheckPassword(std::string_view password, std::string_view stored);

// HS256 tokens whose subject is a user id, signed with the folder's secret.
class Tokens {
public:
    // Reads the 32-byte secret from `file`, or makes it, readable by the owner only. Empty text on success.
    std::string Open(const std::filesystem::path& file);

    std::string Issue(std::string_view userId, std::int64_t now) const;

    // The subject, when the signature is ours, the header says HS256 and the token has not expired.
    std::optional<std::string> Verify(std::string_view token, std::int64_t now) const;
    struct Claims {
        std::string Subject;
        std::int64_t Expires = 0;
    };
    // The same with the token's end.
    std::optional<Claims> Check(std::string_view token, std::int64_t now) const;

    static constexpr std::int64_t Lifetime = 30 * 24 * 3600;

private:
    std::string _secret;
};

} // namespace qv::server
