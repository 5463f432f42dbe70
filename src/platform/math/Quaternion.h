#pragma once

#include "platform/math/Affine.h"

namespace qv::platform {

// A turn in space as a unit quaternion, in double precision so that turns composed down a tree keep their accuracy.
struct Quaternion {
    double w = 1;
    double x = 0;
    double y = 0;
    double z = 0;

    // The turn of `Affine::FromPose`: about z, then x, then y (degrees).
    static Quaternion FromEuler(Vector3 degrees);

    // Angles that give this turn back through `FromEuler`, each in [0, 360). The x angle is taken within 90 of 0 (as
    // 270..360 or 0..90); with x at ±90 the turns about y and z share one axis, and all of it goes to y.
    Vector3 ToEuler() const;

    // Where the turn takes the three axes.
    Affine ToAffine() const;
    Vector3 Rotate(Vector3 v) const { return ToAffine().MapVector(v); }

    // `inner` first, then this turn.
    Quaternion operator*(const Quaternion& inner) const;
    Quaternion Inverse() const { return {w, -x, -y, -z}; }

    // The same end pose, reached the other way round: by 360 degrees less the angle about the opposite axis.
    Quaternion operator-() const { return {-w, -x, -y, -z}; }

    // The same turn with w of at least 0: the shorter of the two ways round to it.
    Quaternion Shorter() const { return w < 0 ? -*this : *this; }

    // The turn about the same axis by `t` times the angle, the way round this quaternion goes.
    Quaternion Scaled(double t) const;
};

} // namespace qv::platform
