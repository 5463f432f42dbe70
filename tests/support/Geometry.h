#pragma once

#include "platform/math/Affine.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/scene/Transform.h"

#include <gmock/gmock.h>

#include <ostream>

namespace qv::platform {

inline void PrintTo(Vector2 v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ')';
}
inline void PrintTo(Vector3 v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}
inline void PrintTo(Color c, std::ostream* out) {
    *out << '(' << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}
inline void PrintTo(Rect r, std::ostream* out) {
    *out << r.width << 'x' << r.height << " at " << r.x << ", " << r.y;
}
inline void PrintTo(const Affine& a, std::ostream* out) {
    *out << "axes ";
    for (const Vector3 axis : {a.X, a.Y, a.Z}) {
        PrintTo(axis, out);
        *out << ' ';
    }
}

} // namespace qv::platform

namespace qv::test {

// A vector within 0.001 of the given one: `EXPECT_THAT(position, IsAt(10, 20))`.
MATCHER_P2(IsAt, x, y, "") {
    return std::abs(arg.x - x) < 1e-3 && std::abs(arg.y - y) < 1e-3;
}
MATCHER_P3(IsAt3, x, y, z, "") {
    return std::abs(arg.x - x) < 1e-3 && std::abs(arg.y - y) < 1e-3 && std::abs(arg.z - z) < 1e-3;
}

// The drawn directions of an object's x, y and z axes; and those of an object without a parent at `angles`.
inline platform::Affine AxesOf(const platform::Transform& transform) {
    return {transform.Right(), transform.Up(), transform.Forward()};
}
inline platform::Affine AxesOf(platform::Vector3 angles) {
    return platform::Affine::FromPose({}, angles, platform::Vector3::All(1));
}

// Axes that point as the given ones, each within 1e-4: `EXPECT_THAT(AxesOf(card), PointsAs(AxesOf({0, 180, 0})))`.
MATCHER_P(PointsAs, axes, "") {
    const auto near = [](platform::Vector3 a, platform::Vector3 b) { return (a - b).Magnitude() < 1e-4f; };
    return near(arg.X, axes.X) && near(arg.Y, axes.Y) && near(arg.Z, axes.Z);
}

} // namespace qv::test
