/*
 * Fits root canvases to the screen and answers for scale, camera and mapping. A nested canvas
 * takes these answers from its root, found anew on each call by a climb through the parents.
 * Enabling registers the canvas with Canvases and fits it at once.
 */
#include "platform/ui/Canvas.h"

#include "platform/graphics/Screen.h"
#include "platform/scene/Description.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvases.h"

namespace qv::platform {

// The climb reaches the top before it looks for a canvas, so the highest one wins, enabled or not.
Canvas* Canvas::RootOf(const GameObject& object) {
    Canvas* above = object.Parent() ? RootOf(*object.Parent()) : nullptr;
    return above ? above : object.GetComponent<Canvas>();
}

float Canvas::ScaleFactor() const {
    const auto& reference = Root().ReferenceSize;
    const Screen& screen = Service<Screen>();
    // A reference of 800 x 600 on a safe width of 1600 and a height of 900 gives min(2, 1.5) =
    // 1.5.
    return reference ? std::min(screen.SafeArea().width / reference->x, screen.Size().y / reference->y) : 1;
}

Camera* Canvas::ViewCamera() const {
    const Canvas& root = Root();
    if (root.Mode == RenderMode::Overlay)
        return nullptr;
    return root.WorldCamera ? root.WorldCamera.Get() : Camera::Main();
}

Affine Canvas::WorldToScreen() const {
    const Camera* camera = ViewCamera();
    return camera ? camera->WorldToScreen() : Affine{};
}

void Canvas::FitToScreen() {
    RectTransform* rect = GetRectTransform();
    if (!rect || !IsRoot())
        return;
    const Vector2 pixels = Service<Screen>().Size();
    const Camera* camera = ViewCamera();
    const Vector3 center = Vector3::From(pixels / 2, camera ? PlaneDistance : 0);
    // OrthographicSize is half the visible height: 5 on a screen 1000 pixels high gives 0.01 world
    // units per pixel.
    const float worldPerPixel = camera ? 2 * camera->OrthographicSize / pixels.y : 1;

    // With both anchors on one point, SizeDelta is the whole size and the parent's size has no
    // part in it.
    rect->AnchorMin = rect->AnchorMax = rect->Pivot = {0.5f, 0.5f};
    rect->SizeDelta = pixels / ScaleFactor();
    rect->SetPosition(camera ? camera->ScreenToWorldPoint(center) : center);
    rect->SetEulerAngles(camera ? camera->GetTransform().EulerAngles() : Vector3{});
    rect->SetWorldScale(Vector3::All(ScaleFactor() * worldPerPixel));
}

std::string Canvas::Describe() const {
    return Description(Mode == RenderMode::Overlay ? "overlay" : "camera").Add("order", SortingOrder);
}

void Canvas::OnEnable() {
    Service<Canvases>().Add(*this);
    FitToScreen();
}

void Canvas::OnDisable() {
    Service<Canvases>().Remove(*this);
}

} // namespace qv::platform
