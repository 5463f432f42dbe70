#pragma once

#include "platform/scene/RectTransform.h"

#include <optional>

// Conversions between an object's own space and screen pixels: through its canvas, or, for an object that is on
// none, through the main camera.
namespace qv::platform::ScreenSpace {

Affine LocalToScreen(const Transform& transform);

// The upright box around a rectangle, in pixels.
Rect Bounds(const RectTransform& rect);

// The point of the object's plane that is seen at a screen point; none when it is edge-on or scaled to nothing.
std::optional<Vector2> ToLocal(const Transform& transform, Vector2 screenPoint);
std::optional<Vector3> ToWorld(const Transform& transform, Vector2 screenPoint);

bool Contains(const RectTransform& rect, Vector2 screenPoint);

} // namespace qv::platform::ScreenSpace
