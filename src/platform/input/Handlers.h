#pragma once

#include "platform/input/Key.h"
#include "platform/math/Vector.h"

#include <string>

// What a component implements to get input. A pointer event goes to the object that was hit or, failing that, to its
// nearest ancestor with a handler of that kind; all the enabled handlers on that one object get it.
namespace qv::platform {

// In screen pixels.
struct PointerEvent {
    Vector2 Position;
    Vector2 PressPosition;
    Vector2 Delta; // Since the last event of this drag; in its first, since the press.
};

class PressHandler {
public:
    virtual ~PressHandler() = default;

    // Every down is followed by exactly one up, also when the object has been switched off meanwhile. The up comes
    // early when another object takes the press as a drag.
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}

    // After the up, when the pointer was lifted over the object that it went down on and dragged nothing.
    virtual void OnPointerClick(const PointerEvent&) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;

    // False leaves the drag to an ancestor.
    virtual bool AcceptsDrag() const { return true; }

    // At a press that may become its drag.
    virtual void OnGrab() {}

    // Every begin is followed by exactly one end, wherever the pointer is lifted.
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    virtual void OnWheel(Vector2 notches) = 0;
};

// Gets the keyboard while it has the focus.
class TypingHandler {
public:
    virtual ~TypingHandler() = default;
    virtual void OnText(const std::string& text) = 0;
    virtual void OnKey(Key key) = 0;
    virtual void OnFocusLost() = 0;
};

} // namespace qv::platform
