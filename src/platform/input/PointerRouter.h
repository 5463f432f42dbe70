#pragma once

#include "platform/input/Handlers.h"
#include "platform/scene/GameObject.h"

#include <vector>

namespace qv::platform {

// Turns the pointer's presses, moves and releases into calls of handlers.
class PointerRouter {
public:
    static constexpr float DragThreshold = 10; // Pixels.

    // The topmost graphic's object at a screen point, else that of the nearest collider that the main camera sees.
    static GameObject* ObjectAt(Vector2 point);

    // The object whose press handlers would get a press at a screen point.
    static GameObject* PressTargetAt(Vector2 point);

    static void Wheel(Vector2 point, Vector2 notches);

    void Press(Vector2 point);
    void Move(Vector2 point);
    void Release(Vector2 point);

private:
    void BeginDrag();

    PointerEvent _event;
    std::vector<Ref<Component>> _pressed;
    std::vector<Ref<Component>> _dragged;
    bool _dragging = false;
};

} // namespace qv::platform
