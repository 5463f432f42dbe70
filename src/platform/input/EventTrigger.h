#pragma once

#include "platform/base/Event.h"
#include "platform/input/Handlers.h"
#include "platform/scene/Component.h"

namespace qv::platform {

// An object's pointer input as events, for a builder to wire.
class EventTrigger : public Component, public PressHandler, public DragHandler {
public:
    Event<const PointerEvent&> PointerDown;
    Event<const PointerEvent&> PointerUp;
    Event<const PointerEvent&> Clicked;
    Event<const PointerEvent&> DragBegan;
    Event<const PointerEvent&> Dragged;
    Event<const PointerEvent&> DragEnded;

private:
    void OnPointerDown(const PointerEvent& event) override { PointerDown.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { PointerUp.Raise(event); }
    void OnPointerClick(const PointerEvent& event) override { Clicked.Raise(event); }

    bool AcceptsDrag() const override {
        return DragBegan.HasListeners() || Dragged.HasListeners() || DragEnded.HasListeners();
    }
    void OnBeginDrag(const PointerEvent& event) override { DragBegan.Raise(event); }
    void OnDrag(const PointerEvent& event) override { Dragged.Raise(event); }
    void OnEndDrag(const PointerEvent& event) override { DragEnded.Raise(event); }
};

} // namespace qv::platform
