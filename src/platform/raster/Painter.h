#pragma once

#include "platform/graphics/Texture.h"
#include "platform/math/Color.h"
#include "platform/raster/Shape.h"

#include <cmath>
#include <functional>
#include <string_view>

namespace qv::platform {

// The colour at each point of a picture.
class Brush {
public:
    Brush(Color color);
    explicit Brush(std::function<Color(Vector2)> colorAt) : _colorAt(std::move(colorAt)) {}

    static Brush Linear(Vector2 from, Color fromColor, Vector2 to, Color toColor);
    static Brush Radial(Vector2 center, Vector2 radii, Color inner, Color outer);

    Color At(Vector2 point) const { return _colorAt(point); }

private:
    std::function<Color(Vector2)> _colorAt;
};

struct Lettering {
    float Size = 16;
    Color Ink;
    std::string_view Font = "Bold";
    float MaxWidth = 0; // A wider text is made smaller; 0 for no limit.
};

// Draws an anti-aliased picture. Coordinates are units from its bottom-left corner.
class Painter {
public:
    explicit Painter(Vector2 size, float pixelsPerUnit = 1);

    // How many pixels a picture of `length` units has along one side.
    static int PixelsAlong(float length, float pixelsPerUnit) {
        return static_cast<int>(std::lround(length * pixelsPerUnit));
    }

    Rect Bounds() const { return Rect::From({}, _size); }
    Vector2 Center() const { return _size / 2; }

    void Fill(const Shape& shape, const Brush& brush);

    // One line, with the middle of its capitals at `center`.
    void Write(std::string_view text, Vector2 center, const Lettering& lettering);

    // Run `draw` with its strokes confined to `shape`, or turned by half a turn about the picture's centre.
    void Inside(const Shape& shape, const std::function<void()>& draw);
    void UpsideDown(const std::function<void()>& draw);

    // Softens all that is drawn so far; an edge spreads by `radius` to each side.
    void Blur(float radius);

    Texture ToTexture(std::string name = {}) const;

private:
    std::size_t IndexOf(int x, int y) const;
    void Blend(int x, int y, Color color, float coverage);
    void Stamp(const Texture& mask, Vector2 corner, Color ink);

    Vector2 _size;
    float _pixelsPerUnit;
    int _width;
    int _height;
    std::vector<Color> _pixels; // Premultiplied, the top row first.
    std::vector<float> _mask;   // Empty when strokes are not confined.
    bool _upsideDown = false;
};

} // namespace qv::platform
