/*
 * Names the byte buffer types and copies text to bytes and back one for one, without converting
 * any encoding.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv::platform {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline Bytes ToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

inline std::string ToText(ByteView bytes) {
    return {bytes.begin(), bytes.end()};
}

} // namespace qv::platform
