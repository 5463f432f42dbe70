#include "platform/input/PointerRouter.h"

#include "platform/input/BoxCollider2D.h"
#include "platform/ui/Canvases.h"

#include <type_traits>
#include <utility>

namespace qv::platform {

namespace {

using Components = std::vector<Ref<Component>>;

template <class Handler>
bool Handles(Component& component) {
    const auto* handler = dynamic_cast<Handler*>(&component);
    if (!handler || !component.IsActiveAndEnabled())
        return false;
    if constexpr (std::is_same_v<Handler, DragHandler>)
        return handler->AcceptsDrag();
    return true;
}

// Those of `object` or of its nearest ancestor that has any.
template <class Handler>
Components FindHandlers(GameObject* object) {
    Components handlers;
    for (; object && handlers.empty(); object = object->Parent())
        for (Component* component : object->GetComponents<Component>())
            if (Handles<Handler>(*component))
                handlers.push_back(component);
    return handlers;
}

GameObject* OwnerOf(const Components& handlers) {
    for (const Component* handler : handlers)
        if (handler)
            return &handler->GetGameObject();
    return nullptr;
}

enum class Reach { EnabledOnly, AlsoSwitchedOff };

template <class Handler, class Argument>
void Send(const Components& handlers, void (Handler::*method)(Argument), std::type_identity_t<Argument> argument,
          Reach reach = Reach::EnabledOnly) {
    for (Component* component : handlers)
        if (component && (reach == Reach::AlsoSwitchedOff || component->IsActiveAndEnabled()))
            (dynamic_cast<Handler*>(component)->*method)(argument);
}

} // namespace

GameObject* PointerRouter::ObjectAt(Vector2 point) {
    const Component* hit = Service<Canvases>().Raycast(point);
    if (const Camera* camera = Camera::Main(); camera && !hit)
        hit = BoxCollider2D::OverlapPoint(camera->ScreenToWorldPoint(Vector3::From(point)).XY());
    return hit ? &hit->GetGameObject() : nullptr;
}

GameObject* PointerRouter::PressTargetAt(Vector2 point) {
    return OwnerOf(FindHandlers<PressHandler>(ObjectAt(point)));
}

void PointerRouter::Wheel(Vector2 point, Vector2 notches) {
    Send(FindHandlers<WheelHandler>(ObjectAt(point)), &WheelHandler::OnWheel, notches);
}

void PointerRouter::Press(Vector2 point) {
    GameObject* hit = ObjectAt(point);
    _event = {.Position = point, .PressPosition = point};
    _pressed = FindHandlers<PressHandler>(hit);
    _dragged = FindHandlers<DragHandler>(hit);
    for (Component* handler : _dragged)
        dynamic_cast<DragHandler*>(handler)->OnGrab();
    Send(_pressed, &PressHandler::OnPointerDown, _event, Reach::AlsoSwitchedOff);
}

void PointerRouter::Move(Vector2 point) {
    const Vector2 delta = point - _event.Position;
    if (_dragged.empty() || delta == Vector2{} || (!_dragging && delta.Magnitude() < DragThreshold))
        return;
    _event.Position = point;
    _event.Delta = delta;
    if (!_dragging)
        BeginDrag();
    Send(_dragged, &DragHandler::OnDrag, _event);
}

void PointerRouter::BeginDrag() {
    _dragging = true;
    if (OwnerOf(_pressed) != OwnerOf(_dragged))
        Send(std::exchange(_pressed, {}), &PressHandler::OnPointerUp, _event, Reach::AlsoSwitchedOff);
    std::erase_if(_dragged, [](const Component* handler) { return !handler || !handler->IsActiveAndEnabled(); });
    Send(_dragged, &DragHandler::OnBeginDrag, _event, Reach::AlsoSwitchedOff);
}

void PointerRouter::Release(Vector2 point) {
    Move(point);
    _event.Position = point;
    _event.Delta = {};
    const Components pressed = std::exchange(_pressed, {});
    const Components dragged = std::exchange(_dragged, {});
    const bool wasDragging = std::exchange(_dragging, false);
    const bool isClick = !wasDragging && PressTargetAt(point) == OwnerOf(pressed);

    Send(pressed, &PressHandler::OnPointerUp, _event, Reach::AlsoSwitchedOff);
    if (isClick)
        Send(pressed, &PressHandler::OnPointerClick, _event);
    if (wasDragging)
        Send(dragged, &DragHandler::OnEndDrag, _event, Reach::AlsoSwitchedOff);
}

} // namespace qv::platform
