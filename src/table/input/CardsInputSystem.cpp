/*
 * Turns the frame's pointer state into down, drag and up calls on one card, remembered in
 * _lastCollider from press to release. Nothing is sent while there is no main camera.
 */
#include "table/input/CardsInputSystem.h"

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/PointerRouter.h"
#include "platform/scene/GameObject.h"

namespace qv {

using namespace platform;

void CardsInputSystem::Start() {
    _mainCam = Camera::Main();
}

CardDrag* CardsInputSystem::CardAt(Vector2 point) {
    GameObject* hit = PointerRouter::ObjectAt(point);
    if (!hit || hit->Tag() != CardTag)
        return nullptr;
    return hit->GetComponent<CardDrag>();
}

void CardsInputSystem::Release() {
    // Emptied before OnMouseUp, so a nested Release finds no card and cannot send a second one.
    Ref<CardDrag> drag = std::move(_lastCollider);
    _lastCollider = nullptr;
    if (drag)
        drag->OnMouseUp();
}

void CardsInputSystem::Update() {
    if (!_mainCam)
        _mainCam = Camera::Main();
    if (!_mainCam)
        return;
    const PointerState& pointer = Service<Input>().Pointer();
    if (pointer.PressedThisFrame) {
        if (CardDrag* drag = CardAt(pointer.Position)) {
            _lastCollider = drag;
            drag->OnMouseDown();
        }
    }
    // Handles a release over a card, even another one; a release elsewhere falls to the last
    // branch below.
    if (pointer.ReleasedThisFrame && _lastCollider && CardAt(pointer.Position))
        Release();
    if (pointer.IsPressed && _lastCollider)
        _lastCollider->OnMouseDrag();
    else if (!pointer.IsPressed && _lastCollider)
        Release();
}

} // namespace qv
