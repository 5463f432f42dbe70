/*
 * Draws what lies behind at a small size, softens it and keeps the resulting texture. The draw
 * list and strength of the last call are stored with it, so an unchanged scene costs only a
 * comparison.
 */
#include "platform/render/BackdropBlur.h"

#include "platform/raster/PixelMath.h"

#include <algorithm>

namespace qv::platform {

namespace {

// The softening works on these small pixels, so its width follows the frame's height once that
// exceeds this limit.
constexpr int SmallHeight = 120;
constexpr int PassesPerStrength = 2;

// Weighs each pixel 1:2:1 with its neighbours in the row, and transposes, so that a second call does the columns.
Bitmap SoftenRows(const Bitmap& picture) {
    using namespace pixel;
    // Adds 2 to each channel, so the division by 4 rounds to the nearest.
    constexpr Wide Rounding = 0x0002000200020002;
    Bitmap soft{picture.Height, picture.Width, std::vector<std::uint32_t>(picture.Pixels.size())};
    for (int y = 0; y < picture.Height; ++y) {
        const std::uint32_t* row = &picture.Pixels[y * picture.Width];
        // The border pixels stand in for their missing neighbours, so the borders do not darken.
        Wide left = Widen(row[0]);
        Wide middle = left;
        for (int x = 0; x < picture.Width; ++x) {
            const Wide right = Widen(row[std::min(x + 1, picture.Width - 1)]);
            // A channel sums to at most 1022 and fits its 16 bits. The mask removes bits shifted
            // in from the channel above.
            soft.Pixels[x * soft.Width + y] = Narrow((left + 2 * middle + right + Rounding) >> 2 & ChannelMask);
            left = middle;
            middle = right;
        }
    }
    return soft;
}

} // namespace

TexturePtr BackdropBlur::Blur(const DrawList& behind, int strength) {
    if (_blurred && strength == _strength && behind.SameAs(_behind))
        return _blurred;
    _behind = behind;
    _strength = strength;
    // Never enlarges. A frame of 1920 by 1080 becomes 213 by 120.
    const int height = std::min(behind.Height(), SmallHeight);
    _renderer.Draw(behind.Resized(std::max(1, behind.Width() * height / behind.Height()), height));
    Bitmap picture = _renderer.Picture();
    for (int pass = 0; pass < strength * PassesPerStrength; ++pass)
        picture = SoftenRows(SoftenRows(picture));
    // A new texture each time, so one handed out earlier keeps its picture.
    _blurred = std::make_shared<Texture>(picture.ToTexture());
    return _blurred;
}

} // namespace qv::platform
