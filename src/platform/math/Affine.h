#pragma once

#include "platform/math/Rect.h"

#include <optional>

namespace qv::platform {

// A 3D affine map, given by where it takes the three axes and the origin.
struct Affine {
    Vector3 X{1, 0, 0};
    Vector3 Y{0, 1, 0};
    Vector3 Z{0, 0, 1};
    Vector3 Origin;

    bool operator==(const Affine&) const = default;

    // Scales, turns about z, then x, then y (degrees), then moves.
    static Affine FromPose(Vector3 position, Vector3 eulerAngles, Vector3 scale);

    constexpr Vector3 MapVector(Vector3 v) const { return X * v.x + Y * v.y + Z * v.z; }
    constexpr Vector3 MapPoint(Vector3 p) const { return MapVector(p) + Origin; }

    // Seen along z: the upright box around the image of `rect`, and the point of the xy plane that lands on `point`
    // (none when the plane is seen edge-on or scaled to nothing).
    Rect MapBounds(const Rect& rect) const;
    std::optional<Vector2> UnmapPoint(Vector2 point) const;

    // `inner` first, then this map.
    constexpr Affine operator*(const Affine& inner) const {
        return {MapVector(inner.X), MapVector(inner.Y), MapVector(inner.Z), MapPoint(inner.Origin)};
    }
};

} // namespace qv::platform
