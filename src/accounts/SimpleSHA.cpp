/*
 * Reduces UTF-8 text to ASCII and hashes the result.
 */
#include "accounts/SimpleSHA.h"

#include "platform/data/Encoding.h"

namespace qv {

std::string SimpleSHA::GetSha256(std::string_view text) {
    std::string ascii;
    ascii.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        // A signed char would make bytes from 0x80 up negative and let them pass as ASCII.
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x80) {
            ascii += static_cast<char>(byte);
            ++at;
            continue;
        }
        // One "?" per character: skip its continuation bytes.
        ascii += '?';
        // The two bytes of "é" give one "?", so "é" and "?" have the same digest.
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
            ++at;
    }
    return platform::Sha256(ascii);
}

} // namespace qv
