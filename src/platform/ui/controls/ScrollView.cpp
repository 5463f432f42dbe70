/*
 * Scrolls content by shifting its anchored position, and works the offset out from the two
 * rectangles on each read instead of storing it. Drag, wheel, fling and code all end in `MoveTo`,
 * which clamps to the range, lets `OnMoved` react and then raises `Scrolled`. `LateUpdate` runs it
 * each frame, so an offset changed by a new layout is corrected and reported too. Velocity is
 * tracked during a drag and decays after it.
 */
#include "platform/ui/controls/ScrollView.h"

#include "platform/scene/Description.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Clock.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScreenSpace.h"
#include "platform/ui/layout/Layouts.h"

#include <utility>

namespace qv::platform {

namespace {

constexpr float UnitsPerNotch = 60;
constexpr float SpeedKeptPerSecond = 0.1f;
constexpr float StopSpeed = 5;
constexpr float VelocityFollowRate = 15; // Per second: how quickly the fling's speed follows the finger's.
constexpr float LeastMove = 1e-3f;

} // namespace

const RectTransform* ScrollView::ViewportTransform() const {
    const GameObject* parent = Content ? Content->GetGameObject().Parent() : nullptr;
    return parent ? parent->GetRectTransform() : nullptr;
}

Rect ScrollView::Viewport() const {
    const RectTransform* viewport = ViewportTransform();
    return viewport ? viewport->LocalRect() : Rect{};
}

Rect ScrollView::ContentRect() const {
    return Content ? Content->LocalToParent().MapBounds(Content->LocalRect()) : Rect{};
}

Vector2 ScrollView::Offset() const {
    const Rect view = Viewport();
    const Rect content = ContentRect();
    // Positive y is up: a content top at 130 over a viewport top at 100 means that 30 are hidden.
    return {view.x - content.x, content.Max().y - view.Max().y};
}

Vector2 ScrollView::Range() const {
    const Vector2 excess = ContentRect().Size() - ViewportSize();
    return {std::max(0.0f, excess.x), std::max(0.0f, excess.y)};
}

void ScrollView::SetOffset(Vector2 offset) {
    _motion->Velocity = {};
    MoveTo(offset);
}

float ScrollView::Progress(Axis axis) const {
    const float range = Range()[axis];
    return range > LeastMove ? Clamp01(Offset()[axis] / range) : 0;
}

void ScrollView::SetProgress(Axis axis, float progress) {
    if (Content)
        Layouts::Rebuild(Content->GetGameObject());
    Vector2 offset = Offset();
    // NaN goes to the start; a range of 400 and a progress of 0.25 give an offset of 100.
    offset[axis] = std::isnan(progress) ? 0 : Range()[axis] * Clamp01(progress);
    SetOffset(offset);
}

std::string ScrollView::Describe() const {
    Description text;
    if (Horizontal)
        text.Add("x", Offset().x);
    if (Vertical)
        text.Add("y", Offset().y);
    return text;
}

void ScrollView::MoveTo(Vector2 offset) {
    if (!Content)
        return;
    const Vector2 current = Offset();
    const Vector2 range = Range();
    const Vector2 target{Horizontal ? std::clamp(offset.x, 0.0f, range.x) : current.x,
                         Vertical ? std::clamp(offset.y, 0.0f, range.y) : current.y};
    // A growing offset moves the content left and up, hence the negative x.
    if ((target - current).Magnitude() > LeastMove)
        Content->AnchoredPosition += (target - current) * Vector2{-1, 1};
    OnMoved();
    if ((Offset() - _motion->Reported).Magnitude() > LeastMove) {
        // Stored before the event, so that a listener that scrolls again is measured against this
        // offset.
        _motion->Reported = Offset();
        Scrolled.Raise();
    }
}

void ScrollView::LateUpdate() {
    const float seconds = Service<Clock>().UnscaledDeltaTime();
    const Vector2 dragged = std::exchange(_motion->DraggedThisFrame, {});
    Vector2& velocity = _motion->Velocity;
    if (_motion->Dragging) {
        // A finger that moves 10 units in 0.02 seconds has a speed of 500; from rest, the factor
        // of 0.3 takes the velocity to 150.
        if (Inertia && seconds > 0)
            velocity = Lerp(velocity, dragged / seconds, Clamp01(seconds * VelocityFollowRate));
        return MoveTo(Offset());
    }
    // The power makes the decay independent of the frame rate: 1000 falls to 100 in one second, in
    // however many frames.
    velocity = velocity.Magnitude() < StopSpeed ? Vector2{} : velocity * std::pow(SpeedKeptPerSecond, seconds);
    MoveTo(Offset() + velocity * seconds); // Also pulls content that has shrunk back into range.
}

bool ScrollView::AcceptsDrag() const {
    return ViewportTransform() && CanvasGroup::AllowsInteraction(GetGameObject());
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const RectTransform* viewport = ViewportTransform();
    if (!viewport)
        return;
    const auto from = ScreenSpace::ToLocal(*viewport, event.Position - event.Delta);
    const auto to = ScreenSpace::ToLocal(*viewport, event.Position);
    if (!from || !to)
        return;
    const Vector2 move = (*to - *from) * Vector2{-1, 1};
    _motion->DraggedThisFrame += move;
    MoveTo(Offset() + move);
}

void ScrollView::OnWheel(Vector2 notches) {
    if (!AcceptsDrag())
        return;
    // Where only horizontal scrolling is on, a y notch scrolls sideways: a y of -1 adds 60 to the
    // x offset.
    const Vector2 move = Vertical ? Vector2{notches.x, -notches.y} : Vector2{notches.x - notches.y, 0};
    SetOffset(Offset() + move * UnitsPerNotch);
}

} // namespace qv::platform
