#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/raster/Bitmap.h"

#include <array>

namespace qv::platform {

// As pictures are stored: both the position (pixels) and the texture coordinates start at the top left.
struct ScreenVertex {
    Vector2 Position;
    Vector2 Uv;
    std::uint32_t Tint = 0; // As a `Bitmap`'s pixel.
};

using Triangle = std::array<ScreenVertex, 3>;

// Whole pixels from the top left; `Right` and `Bottom` are the first ones outside.
struct PixelBox {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

// How a value that is given at a triangle's corners changes from one pixel to the next.
struct Slope {
    float PerX = 0;
    float PerY = 0;

    static Slope Of(const Triangle& triangle, float first, float second, float third);
};

float AreaOf(const Triangle& triangle);
std::uint32_t ToPixel(Color color);

// Blends `source` (null: plain white), filtered and tinted, over `target`. Triangles that share an edge neither
// overlap nor leave a gap. `clip` lies within the target.
void FillTriangle(Bitmap& target, const PixelBox& clip, const Triangle& triangle, const Bitmap* source);

} // namespace qv::platform
