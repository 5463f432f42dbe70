#include "platform/ui/controls/Toggle.h"

#include "platform/scene/Description.h"
#include "platform/ui/controls/ToggleGroup.h"

#include <utility>

namespace qv::platform {

ToggleGroup* Toggle::Group() const {
    return _group;
}

void Toggle::SetGroup(ToggleGroup* group) {
    _group = group;
    Sync(true);
}

std::string Toggle::Describe() const {
    return Description(Control::Describe()).Flag("on", _isOn);
}

void Toggle::OnEnable() {
    Control::OnEnable();
    Sync(true); // A clone is not yet known to a group outside what was cloned.
}

void Toggle::OnPointerClick(const PointerEvent&) {
    const bool heldOn = _isOn && _group && !_group->AllowSwitchOff;
    if (IsUsable() && !heldOn)
        SetIsOn(!_isOn);
}

void Toggle::Set(bool on, bool notify) {
    if (std::exchange(_isOn, on) == on)
        return;
    Sync(notify);
    if (notify && _isOn == on) // A listener of another toggle may have changed this one again.
        ValueChanged.Raise(on);
}

void Toggle::Sync(bool notify) {
    if (Checkmark)
        Checkmark->SetEnabled(_isOn);
    if (!_group)
        return;
    _group->Enlist(*this);
    for (Toggle* other : _group->Toggles())
        if (_isOn && other != this)
            other->Set(false, notify);
}

} // namespace qv::platform
