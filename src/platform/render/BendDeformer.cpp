#include "platform/render/BendDeformer.h"

#include <numbers>

namespace qv::platform {

namespace {

constexpr float SmallestAngle = 0.01f;

} // namespace

std::function<Vector3(Vector3)> BendDeformer::Deformation(const Rect& sheet) const {
    const Affine gizmo = Affine::FromPose(GizmoPosition, GizmoRotation, Vector3::All(1));
    const float length = Region ? To - From : std::abs(gizmo.X.x) * sheet.width + std::abs(gizmo.X.y) * sheet.height;
    if (!Enabled() || std::abs(Angle) < SmallestAngle || length <= 0)
        return {};

    const float radius = length / (Angle * std::numbers::pi_v<float> / 180);
    return [gizmo, radius, region = Region, from = From, to = To](Vector3 point) {
        const Vector3 offset = point - gizmo.Origin;
        const float along = offset.Dot(gizmo.X);
        const float curved = region ? std::clamp(along, from, to) : along;
        const float straight = along - curved;
        const float arm = radius - offset.Dot(gizmo.Z);
        const float sine = std::sin(curved / radius);
        const float cosine = std::cos(curved / radius);
        return gizmo.MapPoint(
            {arm * sine + straight * cosine, offset.Dot(gizmo.Y), radius - arm * cosine + straight * sine});
    };
}

} // namespace qv::platform
