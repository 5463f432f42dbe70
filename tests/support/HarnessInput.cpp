/*
 * Turns test gestures into pointer, text and key events for the engine's Input, and runs a frame
 * after each event so that the scene reacts before the next one. Click, Press and Drag take their
 * screen point from ScreenPointOf, which brings the layout up to date first.
 */
#include "support/Harness.h"

#include "platform/input/Input.h"
#include "platform/ui/ScreenSpace.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/layout/Layouts.h"

#include <stdexcept>

namespace qv::test {

using namespace platform;

void Harness::PointerDown(Vector2 point) {
    Service<Input>().FeedPointerDown(point);
    Step();
}

void Harness::PointerMove(Vector2 point) {
    Service<Input>().FeedPointerMove(point);
    Step();
}

void Harness::PointerUp(Vector2 point) {
    Service<Input>().FeedPointerUp(point);
    Step();
}

void Harness::ClickAt(Vector2 point) {
    PointerDown(point);
    PointerUp(point);
}

Vector2 Harness::ScreenPointOf(const GameObject& object) {
    Service<Layouts>().OnFrame(FramePhase::Layout); // A user would have seen what was built since the last frame.
    if (const RectTransform* rect = object.GetRectTransform())
        return ScreenSpace::Bounds(*rect).Center();
    return ScreenSpace::LocalToScreen(object.GetTransform()).Origin.XY();
}

void Harness::Click(const GameObject& object) {
    ClickAt(ScreenPointOf(object));
}

void Harness::Press(const GameObject& object) {
    const auto refuse = [&](const std::string& reason) {
        throw std::runtime_error("Cannot press '" + object.Path() + "': " + reason);
    };
    // Has to come before the hit test, because it also refreshes the layout.
    const Vector2 point = ScreenPointOf(object);
    const GameObject* hit = PointerRouter::ObjectAt(point);
    if (!object.ActiveInHierarchy())
        refuse("it is switched off");
    // A hit on a child, such as a button's label, counts as a hit on the object.
    if (!hit || !hit->IsInSubtreeOf(object))
        refuse(hit ? "the pointer hits '" + hit->Path() + "'" : "the pointer hits nothing");
    // The control may sit on a parent; an object without one skips this check.
    if (const auto* control = object.GetComponentInParent<Control>(); control && !control->IsUsable())
        refuse("it is locked");
    ClickAt(point);
}

void Harness::Drag(const GameObject& object, Vector2 offset, int frames) {
    const Vector2 start = ScreenPointOf(object);
    PointerDown(start);
    // With 5 frames and an offset of 100 the pointer moves to 20, 40, 60, 80 and 100; without the
    // cast the whole-number division would give 0 until the last step.
    for (int i = 1; i <= frames; ++i)
        PointerMove(start + offset * (static_cast<float>(i) / frames));
    PointerUp(start + offset);
}

void Harness::Type(const std::string& text) {
    Service<Input>().FeedText(text);
    Step();
}

void Harness::PressKey(Key key) {
    Service<Input>().FeedKey(key);
    Step();
}

} // namespace qv::test
