/*
 * Decides whether a control can be used and tints its graphic to match; each change of the locked
 * or pressed state ends in `ShowState`.
 */
#include "platform/ui/controls/Control.h"

#include "platform/ui/CanvasGroup.h"

namespace qv::platform {

void Control::SetInteractable(bool interactable) {
    _interactable = interactable;
    ShowState();
}

bool Control::IsUsable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetGameObject());
}

std::string Control::Describe() const {
    return _interactable ? "" : "locked";
}

void Control::OnPointerDown(const PointerEvent&) {
    _pressed = IsUsable();
    ShowState();
}

void Control::OnPointerUp(const PointerEvent&) {
    _pressed = false;
    ShowState();
}

void Control::ShowState() {
    // Locked wins over pressed, so a control locked during a press shows `DisabledTint` at once.
    if (TargetGraphic)
        TargetGraphic->StateTint = !_interactable ? DisabledTint : *_pressed ? PressedTint : Color::White();
}

} // namespace qv::platform
