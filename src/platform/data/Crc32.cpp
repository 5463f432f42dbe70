/*
 * Computes a checksum with zlib, feeding it the bytes in parts.
 */
#include "platform/data/Crc32.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace qv::platform {

std::uint32_t Crc32(ByteView bytes) {
    uLong crc = crc32(0, nullptr, 0);
    while (!bytes.empty()) {
        // zlib takes lengths as uInt, so longer input is split, each part continuing from the
        // previous result.
        const std::size_t part = std::min<std::size_t>(bytes.size(), std::numeric_limits<uInt>::max());
        crc = crc32(crc, bytes.data(), static_cast<uInt>(part));
        bytes = bytes.subspan(part);
    }
    return static_cast<std::uint32_t>(crc);
}

} // namespace qv::platform
