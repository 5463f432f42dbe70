#pragma once

#include "platform/math/Vector.h"

namespace qv::platform {

// (x, y) is the bottom-left corner: y grows upwards on the screen, in the world and in textures.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect From(Vector2 min, Vector2 size) { return {min.x, min.y, size.x, size.y}; }

    bool operator==(const Rect&) const = default;
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return Min() + Size() / 2; }
    constexpr Rect Inset(float by) const { return {x + by, y + by, width - 2 * by, height - 2 * by}; }
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }

    // The point at a fraction of the way from the bottom-left corner to the top-right one.
    constexpr Vector2 At(Vector2 fraction) const { return Min() + Size() * fraction; }

    // The reverse of `At`; 0 on an axis without a size.
    constexpr Vector2 FractionOf(Vector2 p) const {
        return {width != 0 ? (p.x - x) / width : 0, height != 0 ? (p.y - y) / height : 0};
    }

    // Of no size when the two do not meet.
    constexpr Rect Intersection(const Rect& other) const {
        const Vector2 min{std::max(x, other.x), std::max(y, other.y)};
        const Vector2 max{std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)};
        return {min.x, min.y, std::max(0.0f, max.x - min.x), std::max(0.0f, max.y - min.y)};
    }
};

// Widths of the four edges of a rectangle: a sprite's border, a layout's padding, the screen's unsafe area.
struct Insets {
    float Left = 0;
    float Bottom = 0;
    float Right = 0;
    float Top = 0;

    static constexpr Insets All(float width) { return {width, width, width, width}; }

    bool operator==(const Insets&) const = default;
    constexpr Vector2 Total() const { return {Left + Right, Bottom + Top}; }
    constexpr Rect Shrink(const Rect& rect) const {
        return Rect::From(rect.Min() + Vector2{Left, Bottom}, rect.Size() - Total());
    }
};

} // namespace qv::platform
