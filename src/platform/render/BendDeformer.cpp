/*
 * Curls a flat sheet around a cylinder whose axis runs along the gizmo's y direction. Deformation
 * derives the radius from the angle and length, and Map then moves single points.
 */
#include "platform/render/BendDeformer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qv::platform {

namespace {

constexpr float SmallestAngle = 0.01f;

} // namespace

Vector3 Bend::Map(Vector3 point) const {
    const Vector3 offset = point - Gizmo.Origin;
    const float along = offset.Dot(Gizmo.X);
    const float curved = Region ? std::clamp(along, From, To) : along;
    // What lies beyond the region goes on straight along the tangent: a region 0 to 5 splits 8
    // into 5 and 3.
    const float straight = along - curved;
    const float arm = Radius - offset.Dot(Gizmo.Z);
    const float sine = std::sin(curved / Radius);
    const float cosine = std::cos(curved / Radius);
    // With radius 10, a point 15.7 along turns by 1.57 radians and lands near x = 10, z = 10.
    return Gizmo.MapPoint({arm * sine + straight * cosine, offset.Dot(Gizmo.Y), Radius - arm * cosine + straight * sine});
}

std::optional<Bend> BendDeformer::Deformation(const Rect& sheet) const {
    const Affine gizmo = Affine::FromPose(GizmoPosition, GizmoRotation, Vector3::All(1));
    const float length = Region ? To - From : std::abs(gizmo.X.x) * sheet.width + std::abs(gizmo.X.y) * sheet.height;
    if (!Enabled() || std::abs(Angle) < SmallestAngle || length <= 0)
        return std::nullopt;
    // Arc length divided by radians. A negative angle gives a negative radius, which curls the
    // other way.
    return Bend{gizmo, length / (Angle * std::numbers::pi_v<float> / 180), Region, From, To};
}

} // namespace qv::platform
