/*
 * Hashes and checks passwords, and signs and checks user tokens, on top of OpenSSL. Both parts
 * share the random bytes, the Base64 forms and the comparison at the top. Tokens depends on a
 * secret that Open loads or creates, so Open must succeed first: until then Check refuses every
 * token. Failures of the random source or of PBKDF2 are thrown, while malformed tokens and stored
 * hashes are simply refused.
 */
#include "server/Crypto.h"

#include "platform/data/Encoding.h"
#include "platform/data/Json.h"
#include "platform/text/Strings.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace qv::server {

using namespace platform;

namespace {

// Open's error text spells out 32 bytes by hand and has to change along with this.
constexpr std::size_t SecretSize = 32;
// Each stored hash carries its salt, so a new size here leaves old hashes usable.
constexpr std::size_t SaltSize = 16;
// CheckPassword derives this many bytes and compares lengths too, so another size would make every
// stored hash fail.
constexpr std::size_t HashSize = 32;

std::string Pbkdf2(std::string_view password, std::string_view salt, int rounds) {
    std::string hash(HashSize, '\0');
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), rounds,
                          EVP_sha256(), static_cast<int>(hash.size()),
                          reinterpret_cast<unsigned char*>(hash.data())) != 1)
        throw std::runtime_error("PBKDF2 failed");
    return hash;
}

} // namespace

bool SameBytes(std::string_view left, std::string_view right) {
    // The lengths come first because CRYPTO_memcmp reads the same count from both sides.
    return left.size() == right.size() && CRYPTO_memcmp(left.data(), right.data(), left.size()) == 0;
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    // Throwing keeps the zero-filled buffer from being used as a salt or a secret.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1)
        throw std::runtime_error("no random bytes");
    return bytes;
}

std::string HmacSha256(std::string_view key, std::string_view data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(data.data()),
         data.size(), digest, &size);
    // The digest is raw bytes, 32 for SHA-256, not hex text.
    return {reinterpret_cast<const char*>(digest), size};
}

std::string Base64UrlEncode(std::string_view bytes) {
    std::string text = Base64Encode(bytes);
    // A 32-byte signature encodes to 44 characters with one "=", which leaves 43.
    while (!text.empty() && text.back() == '=')
        text.pop_back();
    for (char& c : text)
        c = c == '+' ? '-' : c == '/' ? '_' : c;
    return text;
}

std::optional<std::string> Base64UrlDecode(std::string_view text) {
    std::string standard(text);
    for (char& c : standard) {
        // Accepting "+" beside "-" would let one signature be spelled in several ways.
        if (c == '+' || c == '/' || c == '=' || c == ' ' || c == '\t' || c == '\r' || c == '\n')
            return std::nullopt; // Only the URL-safe alphabet, unpadded.
        c = c == '-' ? '+' : c == '_' ? '/' : c;
    }
    // Four characters carry three bytes; a single one left over has 6 bits, too few for a byte.
    if (standard.size() % 4 == 1)
        return std::nullopt;
    // Restores the padding: 43 characters get one "=", and 44 get none.
    standard.append((4 - standard.size() % 4) % 4, '=');
    return Base64Decode(standard);
}

std::string HashPassword(std::string_view password, int rounds) {
    const std::string salt = RandomBytes(SaltSize);
    // The rounds are stored with the hash, so raising them later does not lock out older
    // passwords.
    return "pbkdf2-sha256$" + std::to_string(rounds) + "$" + Base64Encode(salt) + "$" +
           Base64Encode(Pbkdf2(password, salt, rounds));
}

bool CheckPassword(std::string_view password, std::string_view stored) {
    // Base64 has no "$", so a well-formed entry splits into exactly four parts.
    const auto parts = Split(stored, '$');
    if (parts.size() != 4 || parts[0] != "pbkdf2-sha256")
        return false;
    const auto rounds = ParseInt(parts[1]);
    const auto salt = Base64Decode(parts[2]);
    const auto hash = Base64Decode(parts[3]);
    if (!rounds || *rounds < 1 || !salt || !hash)
        return false;
    return SameBytes(Pbkdf2(password, *salt, *rounds), *hash);
}

std::string Tokens::Open(const std::filesystem::path& file) {
    // O_EXCL makes the creation a single step: only one process can make the file, and one that
    // finds it there goes on to read it.
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        const std::string secret = RandomBytes(SecretSize);
        const bool written = ::write(fd, secret.data(), secret.size()) == static_cast<ssize_t>(secret.size());
        ::close(fd);
        if (!written)
            return "cannot write " + file.string();
        _secret = secret;
        return {};
    }
    if (errno != EEXIST)
        return "cannot make " + file.string() + ": " + std::strerror(errno);
    fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return "cannot read " + file.string() + ": " + std::strerror(errno);
    struct stat status {};
    // One byte more than the secret is asked for, so a longer file shows as 33 bytes and is
    // refused instead of being cut.
    std::string secret(SecretSize + 1, '\0');
    const ssize_t size = ::fstat(fd, &status) == 0 ? ::read(fd, secret.data(), secret.size()) : -1;
    ::close(fd);
    // Any right for group or others counts: mode 0640 leaves 040 and fails, 0600 leaves 0. If
    // fstat failed, the status is still zero and the size of -1 leads to the next error.
    if ((status.st_mode & 077) != 0)
        return file.string() + " may be read by others; it must be readable by its owner only";
    if (size != static_cast<ssize_t>(SecretSize))
        return file.string() + " does not hold a secret of 32 bytes";
    secret.resize(SecretSize);
    // Set only here and after a complete write, so a failed Open leaves the earlier secret in
    // place.
    _secret = secret;
    return {};
}

std::string Tokens::Issue(std::string_view userId, std::int64_t now) const {
    const Json header = {{"alg", "HS256"}, {"typ", "JWT"}};
    const Json claims = {{"sub", std::string(userId)}, {"iat", now}, {"exp", now + Lifetime}};
    // The signature covers the encoded text with its dot, so Check can verify the received
    // characters without writing the JSON again.
    const std::string signedPart = Base64UrlEncode(header.dump()) + "." + Base64UrlEncode(claims.dump());
    return signedPart + "." + Base64UrlEncode(HmacSha256(_secret, signedPart));
}

std::optional<std::string> Tokens::Verify(std::string_view token, std::int64_t now) const {
    auto claims = Check(token, now);
    return claims ? std::optional<std::string>(std::move(claims->Subject)) : std::nullopt;
}

std::optional<Tokens::Claims> Tokens::Check(std::string_view token, std::int64_t now) const {
    const auto parts = Split(token, '.');
    if (parts.size() != 3 || _secret.empty())
        return std::nullopt;
    const std::string signedPart = std::string(parts[0]) + "." + std::string(parts[1]);
    const auto signature = Base64UrlDecode(parts[2]);
    // Tested before any parsing, so the JSON parser sees only text signed with this secret.
    if (!signature || !SameBytes(HmacSha256(_secret, signedPart), *signature))
        return std::nullopt;
    const auto headerText = Base64UrlDecode(parts[0]);
    const auto claimsText = Base64UrlDecode(parts[1]);
    const auto header = headerText ? ParseJson(*headerText) : std::nullopt;
    const auto claims = claimsText ? ParseJson(*claimsText) : std::nullopt;
    if (!header || !claims || !header->is_object() || !claims->is_object())
        return std::nullopt;
    const auto alg = header->find("alg");
    // The header never selects the algorithm: HMAC-SHA256 was used above, and a header that names
    // another is refused.
    if (alg == header->end() || *alg != "HS256")
        return std::nullopt;
    const auto exp = claims->find("exp");
    const auto sub = claims->find("sub");
    // A token is expired from the second of its "exp" on: with 1000 it passes at 999 and fails at
    // 1000.
    if (exp == claims->end() || !exp->is_number_integer() || exp->get<std::int64_t>() <= now || sub == claims->end() ||
        !sub->is_string())
        return std::nullopt;
    return Claims{sub->get<std::string>(), exp->get<std::int64_t>()};
}

} // namespace qv::server
