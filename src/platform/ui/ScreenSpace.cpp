/*
 * Maps points between an object's space and screen pixels. Everything rests on LocalToScreen,
 * which picks the camera; ToLocal inverts it, and ToWorld and Contains build on ToLocal, so an
 * empty result there passes through as none or false.
 */
#include "platform/ui/ScreenSpace.h"

#include "platform/ui/Canvas.h"

namespace qv::platform::ScreenSpace {

Affine LocalToScreen(const Transform& transform) {
    const Canvas* canvas = Canvas::RootOf(transform.GetGameObject());
    // A canvas without a view camera does not fall back to the main one: its world units then
    // count as pixels.
    const Camera* camera = canvas ? canvas->ViewCamera() : Camera::Main();
    return camera ? camera->WorldToScreen() * transform.LocalToWorld() : transform.LocalToWorld();
}

Rect Bounds(const RectTransform& rect) {
    return LocalToScreen(rect).MapBounds(rect.LocalRect());
}

std::optional<Vector2> ToLocal(const Transform& transform, Vector2 screenPoint) {
    return LocalToScreen(transform).UnmapPoint(screenPoint);
}

std::optional<Vector3> ToWorld(const Transform& transform, Vector2 screenPoint) {
    const auto local = ToLocal(transform, screenPoint);
    return local ? std::optional(transform.TransformPoint(Vector3::From(*local))) : std::nullopt;
}

bool Contains(const RectTransform& rect, Vector2 screenPoint) {
    const auto local = ToLocal(rect, screenPoint);
    // Tested in the object's own space, so a rotated rectangle is hit by its true shape and not by
    // the larger box that Bounds gives.
    return local && rect.LocalRect().Contains(*local);
}

} // namespace qv::platform::ScreenSpace
