#pragma once

#include "platform/graphics/Texture.h"
#include "support/Geometry.h"

namespace qv::test {

// From the bottom left, as on the screen.
inline platform::Color PixelAt(const platform::Texture& texture, int x, int y) {
    const std::size_t first = ((texture.Height - 1 - y) * texture.Width + x) * 4;
    const auto channel = [&](int n) { return texture.Painted().at(first + n) / 255.0f; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

// The box around the pixels that satisfy `counts`; empty when none does.
inline platform::Rect BoundsOf(const platform::Texture& texture, const std::function<bool(platform::Color)>& counts) {
    platform::Vector2 min{static_cast<float>(texture.Width), static_cast<float>(texture.Height)};
    platform::Vector2 max;
    for (int y = 0; y < texture.Height; ++y) {
        for (int x = 0; x < texture.Width; ++x) {
            if (counts(PixelAt(texture, x, y))) {
                min = {std::min<float>(min.x, x), std::min<float>(min.y, y)};
                max = {std::max(max.x, x + 1.0f), y + 1.0f};
            }
        }
    }
    return max.y > 0 ? platform::Rect::From(min, max - min) : platform::Rect{};
}

// Within what rounding to bytes explains.
MATCHER_P(IsColor, expected, "") {
    const platform::Color off = arg - expected;
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) < 0.02f;
}

} // namespace qv::test
