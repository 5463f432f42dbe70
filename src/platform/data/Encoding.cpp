/*
 * Converts bytes to Base64 or percent-encoded text and back, and hashes them, with OpenSSL doing
 * the Base64 and SHA-256 work. Two casts let a std::string serve as OpenSSL's input or output
 * buffer, so results are raw bytes held in strings. Nothing here keeps state between calls.
 */
#include "platform/data/Encoding.h"

#include "platform/text/Strings.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <algorithm>

namespace qv::platform {

namespace {

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Buffer(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

bool IsAlphanumericOr(char c, std::string_view others) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || others.find(c) != others.npos;
}

std::optional<char> EscapedByteAt(std::string_view text, std::size_t at) {
    if (text[at] != '%' || at + 2 >= text.size())
        return std::nullopt;
    return ParseNumber<unsigned char>(text.substr(at + 1, 2), 16);
}

} // namespace

std::string Base64Encode(std::string_view bytes) {
    // Four characters for each started group of three bytes, plus one for the zero that
    // EVP_EncodeBlock writes at the end: 4 bytes give (4 + 2) / 3 * 4 + 1 = 9. The resize drops
    // that zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Buffer(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // OpenSSL takes "=" anywhere and counts the padding as data.
    const std::string_view digits = std::string_view(packed).substr(0, packed.find_last_not_of('=') + 1);
    const std::size_t padding = packed.size() - digits.size();
    if (packed.size() % 4 != 0 || padding > 2 ||
        !std::ranges::all_of(digits, [](char c) { return IsAlphanumericOr(c, "+/"); }))
        return std::nullopt;

    std::string bytes(packed.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Buffer(bytes), Bytes(packed), static_cast<int>(packed.size())) < 0)
        return std::nullopt;
    // Each "=" was decoded as a zero byte, so "QQ==" gives three bytes here and keeps one.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string Sha256(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(Bytes(bytes), bytes.size(), Buffer(digest));
    return digest;
}

std::string PercentEncode(std::string_view text) {
    constexpr std::string_view hex = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // Where char is signed, a byte above 0x7F would give a negative index into the table. 0xE9
        // becomes "%E9".
        const auto byte = static_cast<unsigned char>(c);
        if (IsAlphanumericOr(c, "-._~"))
            encoded += c;
        else
            encoded += {'%', hex[byte / 16], hex[byte % 16]};
    }
    return encoded;
}

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t at = 0; at < text.size();) {
        const auto escaped = EscapedByteAt(text, at);
        decoded += escaped.value_or(text[at]);
        // A decoded byte is not looked at again, so "%2541" gives "%41", not "A".
        at += escaped ? 3 : 1;
    }
    return decoded;
}

} // namespace qv::platform
