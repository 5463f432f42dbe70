#pragma once

#include "platform/math/Color.h"
#include "platform/math/Rect.h"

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

} // namespace qv::platform

namespace qv::test {

// A vector within 0.001 of the given one: `EXPECT_THAT(position, IsAt(10, 20))`.
MATCHER_P2(IsAt, x, y, "") {
    return std::abs(arg.x - x) < 1e-3 && std::abs(arg.y - y) < 1e-3;
}
MATCHER_P3(IsAt3, x, y, z, "") {
    return std::abs(arg.x - x) < 1e-3 && std::abs(arg.y - y) < 1e-3 && std::abs(arg.z - z) < 1e-3;
}

} // namespace qv::test
