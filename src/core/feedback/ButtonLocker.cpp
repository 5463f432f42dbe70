/*
 * Locks the button on a click and schedules a call by name that unlocks it.
 */
#include "core/feedback/ButtonLocker.h"

#include "platform/scene/GameObject.h"

namespace qv {

void ButtonLocker::DeclareMethods(platform::MethodTable& methods) const {
    // The name must match the string given to Invoke.
    methods.Add("EnableButton", &ButtonLocker::EnableButton);
}

void ButtonLocker::OnEnable() {
    CancelInvoke();
    EnableButton();
}

void ButtonLocker::OnPointerClick(const platform::PointerEvent&) {
    SetLocked(true);
    // Without this the unlock of an earlier click would end the new lock early.
    CancelInvoke();
    Invoke("EnableButton", Duration);
}

void ButtonLocker::SetLocked(bool locked) {
    if (!Button)
        Button = GetComponent<platform::Button>();
    if (Button)
        Button->SetInteractable(!locked);
}

} // namespace qv
