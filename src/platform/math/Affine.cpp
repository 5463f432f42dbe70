#include "platform/math/Affine.h"

#include <numbers>

namespace qv::platform {

namespace {

// Exact at right angles, so that flipped and quarter-turned objects stay on their pixels.
Vector2 CosSin(float degrees) {
    const float angle = NormalizeAngle(degrees);
    if (const float quarters = angle / 90; quarters == std::floor(quarters)) {
        constexpr Vector2 exact[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
        return exact[static_cast<int>(quarters) % 4];
    }
    const double radians = angle * std::numbers::pi / 180;
    return {static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians))};
}

} // namespace

Affine Affine::FromPose(Vector3 position, Vector3 eulerAngles, Vector3 scale) {
    Affine turn;
    if (eulerAngles != Vector3{}) {
        const auto [cx, sx] = CosSin(eulerAngles.x);
        const auto [cy, sy] = CosSin(eulerAngles.y);
        const auto [cz, sz] = CosSin(eulerAngles.z);
        turn = Affine{{cy, 0, -sy}, {0, 1, 0}, {sy, 0, cy}} * Affine{{1, 0, 0}, {0, cx, sx}, {0, -sx, cx}} *
               Affine{{cz, sz, 0}, {-sz, cz, 0}, {0, 0, 1}};
    }
    return {turn.X * scale.x, turn.Y * scale.y, turn.Z * scale.z, position};
}

Rect Affine::MapBounds(const Rect& rect) const {
    const Vector2 size{std::abs(X.x * rect.width) + std::abs(Y.x * rect.height),
                       std::abs(X.y * rect.width) + std::abs(Y.y * rect.height)};
    return Rect::From(MapPoint(Vector3::From(rect.Center())).XY() - size / 2, size);
}

std::optional<Vector2> Affine::UnmapPoint(Vector2 point) const {
    const float determinant = X.x * Y.y - X.y * Y.x;
    if (std::abs(determinant) < 1e-12f)
        return std::nullopt;
    const Vector2 offset = point - Origin.XY();
    return Vector2{offset.x * Y.y - offset.y * Y.x, offset.y * X.x - offset.x * X.y} / determinant;
}

} // namespace qv::platform
