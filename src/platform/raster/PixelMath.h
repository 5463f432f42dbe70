#pragma once

#include <bit>
#include <cstdint>

// Arithmetic on all four channels of a `Bitmap`'s pixel at once, with 16 bits of room for each.
namespace qv::platform::pixel {

static_assert(std::endian::native == std::endian::little, "Alpha, the last byte, is taken to be the highest");

using Wide = std::uint64_t;

constexpr Wide ChannelMask = 0x00ff00ff00ff00ff;
constexpr int Full = 256; // The weight that stands for 1.

constexpr Wide Widen(std::uint32_t pixel) {
    return (pixel | Wide{pixel} << 24) & ChannelMask;
}

constexpr std::uint32_t Narrow(Wide wide) {
    return static_cast<std::uint32_t>(wide | wide >> 24);
}

constexpr Wide Mix(Wide from, Wide to, int weight) {
    constexpr Wide Half = 0x0080008000800080;
    return (from * (Full - weight) + to * weight + Half) >> 8 & ChannelMask;
}

constexpr int Alpha(std::uint32_t pixel) {
    return static_cast<int>(pixel >> 24);
}

constexpr std::uint32_t Over(std::uint32_t top, std::uint32_t bottom) {
    return top + Narrow(Widen(bottom) * (Full - Alpha(top)) >> 8 & ChannelMask);
}

constexpr std::uint32_t Multiply(std::uint32_t a, std::uint32_t b) {
    const auto channel = [&](int shift) { return (a >> shift & 255) * ((b >> shift & 255) + 1) >> 8 << shift; };
    return channel(0) | channel(8) | channel(16) | channel(24);
}

} // namespace qv::platform::pixel
