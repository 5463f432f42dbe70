#pragma once

#include "platform/math/Affine.h"

#include <array>

namespace qv::platform {

// A 4 x 4 matrix that multiplies column vectors. The identity by default.
struct Matrix4 {
    std::array<std::array<float, 4>, 4> Rows{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

    static Matrix4 From(const Affine& map);
    static Matrix4 Translate(Vector3 offset) { return From({.Origin = offset}); }

    // Takes the box to -1..1 on every axis. The box lies along -z, from `near` to `far`.
    static Matrix4 Ortho(float left, float right, float bottom, float top, float near, float far);

    Vector3 MapPoint(Vector3 point) const;

    bool operator==(const Matrix4&) const = default;
    Matrix4 operator*(const Matrix4& inner) const;
};

} // namespace qv::platform
