#pragma once

#include "platform/base/Bytes.h"

#include <cstdint>

namespace qv::platform {

// The CRC-32 of zip and PNG files.
std::uint32_t Crc32(ByteView bytes);

} // namespace qv::platform
