#pragma once

#include "platform/scene/RectTransform.h"
#include "platform/ui/Align.h"

namespace qv::platform::ui {

// Where a rectangle stands in its parent.
struct Place {
    Vector2 AnchorMin;
    Vector2 AnchorMax;
    Vector2 Pivot;
    Vector2 Position;
    Vector2 SizeDelta;

    void ApplyTo(RectTransform& rect) const {
        rect.AnchorMin = AnchorMin;
        rect.AnchorMax = AnchorMax;
        rect.Pivot = Pivot;
        rect.AnchoredPosition = Position;
        rect.SizeDelta = SizeDelta;
    }
};

// Anchored and pivoted at `anchor`, one of `Align`: `At(Align::TopRight, {-20, -20}, {64, 64})`.
constexpr Place At(Vector2 anchor, Vector2 position, Vector2 size) {
    return {anchor, anchor, anchor, position, size};
}

// From the parent's centre.
constexpr Place At(Vector2 position, Vector2 size) {
    return At(Align::Center, position, size);
}

// In the middle, or wherever a layout group puts it.
constexpr Place Sized(float width, float height) {
    return At({}, {width, height});
}

// All of the parent but a margin.
constexpr Place Fill(Insets margin = {}) {
    const Vector2 shift{margin.Left - margin.Right, margin.Bottom - margin.Top};
    return {Align::BottomLeft, Align::TopRight, Align::Center, shift / 2, -margin.Total()};
}

// A strip along one side (`Align::Top`, `Bottom`, `Left` or `Right`), `inset` away from it and `margin` short of
// both its ends.
constexpr Place Strip(Vector2 side, float thickness, float inset = 0, float margin = 0) {
    const Vector2 inwards = (Align::Center - side) * 2;
    const Vector2 along{inwards.x == 0 ? 1.0f : 0.0f, inwards.y == 0 ? 1.0f : 0.0f};
    return {side - along / 2, side + along / 2, side, inwards * inset,
            inwards * inwards * thickness - along * (2 * margin)};
}

} // namespace qv::platform::ui
