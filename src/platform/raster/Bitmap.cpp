/*
 * Converts between a texture's bytes and pixel words with multiplied colour, and halves a bitmap
 * by averaging blocks of two by two pixels.
 */
#include "platform/raster/Bitmap.h"

#include "platform/raster/PixelMath.h"

#include <algorithm>
#include <cstring>

namespace qv::platform {

Bitmap Bitmap::FromTexture(const Texture& texture) {
    const std::size_t count = static_cast<std::size_t>(texture.Width) * texture.Height;
    if (texture.Width <= 0 || texture.Height <= 0 || texture.Painted().size() < count * 4)
        return {1, 1, {0}};
    Bitmap bitmap{texture.Width, texture.Height, std::vector<std::uint32_t>(count)};
    std::memcpy(bitmap.Pixels.data(), texture.Pixels.data(), count * 4);
    // The product spreads the alpha over all four bytes, 0x80 becoming 0x80808080, so that every
    // channel is scaled by it. The pixel's own alpha is set to 0xff beforehand, or it would be
    // multiplied by itself.
    for (std::uint32_t& each : bitmap.Pixels)
        each = pixel::Multiply(each | 0xff000000, pixel::Alpha(each) * 0x01010101u);
    return bitmap;
}

Texture Bitmap::ToTexture() const {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(Pixels.data());
    return {{}, Width, Height, {bytes, bytes + Pixels.size() * 4}};
}

Bitmap Bitmap::Halved() const {
    using namespace pixel;
    // Beyond the right or bottom edge the last column or row is used again: a width of 5 gives 3
    // columns, the third averaging column 4 with itself.
    const auto pairAt = [this](int x, int y) {
        const std::uint32_t* row = &Pixels[std::min(y, Height - 1) * Width];
        return Mix(Widen(row[x]), Widen(row[std::min(x + 1, Width - 1)]), Full / 2);
    };
    Bitmap half{(Width + 1) / 2, (Height + 1) / 2};
    half.Pixels.reserve(half.Width * half.Height);
    for (int y = 0; y < Height; y += 2)
        for (int x = 0; x < Width; x += 2)
            half.Pixels.push_back(Narrow(Mix(pairAt(x, y), pairAt(x, y + 1), Full / 2)));
    return half;
}

} // namespace qv::platform
