/*
 * Works out size and local position from anchors, pivot and offsets against the parent's
 * rectangle. `AnchorPoint` finds the place that `AnchoredPosition` counts from, and `Size` adds
 * the parent's share to `SizeDelta`. Setters solve the same sums backwards, so they depend on the
 * parent's size at that moment.
 */
#include "platform/scene/RectTransform.h"

#include "platform/scene/GameObject.h"

#include <sstream>

namespace qv::platform {

Rect RectTransform::ParentRect() const {
    const GameObject* parent = GetGameObject().Parent();
    const RectTransform* rect = parent ? parent->GetRectTransform() : nullptr;
    return rect ? rect->LocalRect() : Rect{};
}

Vector2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    // For a parent reaching from x = -100 to 100, anchors 0 and 0.5 with pivot 0.5 give the
    // fraction 0.25, so x = -100 + 200 * 0.25 = -50.
    return parent.Min() + parent.Size() * (AnchorMin + (AnchorMax - AnchorMin) * Pivot);
}

Vector3 RectTransform::LocalPosition() const {
    return Vector3::From(AnchorPoint() + AnchoredPosition, Transform::LocalPosition().z);
}

void RectTransform::SetLocalPosition(Vector3 position) {
    AnchoredPosition = position.XY() - AnchorPoint();
    // The base class keeps only z; x and y live in `AnchoredPosition`.
    Transform::SetLocalPosition({0, 0, position.z});
}

Vector2 RectTransform::Size() const {
    return AnchorMin == AnchorMax ? SizeDelta : ParentRect().Size() * (AnchorMax - AnchorMin) + SizeDelta;
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    SizeDelta = max - min;
    AnchoredPosition = min + SizeDelta * Pivot;
}

void RectTransform::Stretch(Insets margin) {
    AnchorMin = {0, 0};
    AnchorMax = {1, 1};
    // The upper offsets are negative because they count from the parent's upper corner: a right
    // margin of 10 ends 10 before its edge.
    SetOffsets({margin.Left, margin.Bottom}, {-margin.Right, -margin.Top});
}

Rect RectTransform::LocalRect() const {
    const Vector2 size = Size();
    return Rect::From(-(size * Pivot), size);
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Affine toWorld = LocalToWorld();
    const Rect rect = LocalRect();
    const Vector2 min = rect.Min();
    const Vector2 max = rect.Max();
    return {toWorld.MapPoint({min.x, min.y}), toWorld.MapPoint({min.x, max.y}), toWorld.MapPoint({max.x, max.y}),
            toWorld.MapPoint({max.x, min.y})};
}

std::string RectTransform::Describe() const {
    std::ostringstream text;
    text << "size=" << Size().x << 'x' << Size().y;
    if (const std::string pose = Transform::Describe(); !pose.empty())
        text << ' ' << pose;
    return text.str();
}

} // namespace qv::platform
