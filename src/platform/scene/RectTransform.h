#pragma once

#include "platform/math/Rect.h"
#include "platform/scene/Transform.h"

#include <array>

namespace qv::platform {

// A rectangle placed within its parent's. It starts 100 x 100, anchored and pivoted at the centre. Size and position
// are worked out from the anchors whenever they are read, so they are never stale.
class RectTransform : public Transform {
public:
    // Fractions of the parent's rectangle.
    Vector2 AnchorMin{0.5f, 0.5f};
    Vector2 AnchorMax{0.5f, 0.5f};

    // The object's origin, as a fraction of its own rectangle.
    Vector2 Pivot{0.5f, 0.5f};

    // The size, less the distance between the anchors.
    Vector2 SizeDelta{100, 100};

    // The pivot's offset from its place between the anchors.
    Vector2 AnchoredPosition;

    Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 position) override;

    Vector2 Size() const;

    // These keep the anchors.
    void SetSize(Vector2 size) { SizeDelta += size - Size(); }
    void SetWidth(float width) { SizeDelta.x += width - Size().x; }
    void SetHeight(float height) { SizeDelta.y += height - Size().y; }

    // The bottom-left corner's offset from the lower anchor, and the top-right corner's from the upper one.
    Vector2 OffsetMin() const { return AnchoredPosition - SizeDelta * Pivot; }
    Vector2 OffsetMax() const { return OffsetMin() + SizeDelta; }
    void SetOffsets(Vector2 min, Vector2 max);

    // Fills the parent, leaving `margin` free.
    void Stretch(Insets margin = {});

    // In the object's own space.
    Rect LocalRect() const;

    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> WorldCorners() const;

    std::string Describe() const override;

private:
    Rect ParentRect() const;
    Vector2 AnchorPoint() const;
};

} // namespace qv::platform
