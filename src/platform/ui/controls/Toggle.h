#pragma once

#include "platform/ui/controls/Control.h"

namespace qv::platform {

class ToggleGroup;

// A check box or, in a group, a radio button.
class Toggle : public Control {
public:
    // On every change, by the user or by code. The toggle that a group switches off reports first.
    Event<bool> ValueChanged;

    Ref<Graphic> Checkmark; // Enabled while the toggle is on.

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* Group() const;
    void SetGroup(ToggleGroup* group);

    std::string Describe() const override;

protected:
    void OnEnable() override;
    void OnPointerClick(const PointerEvent&) override;

private:
    void Set(bool on, bool notify);
    void Sync(bool notify);

    Ref<ToggleGroup> _group;
    bool _isOn = false;
};

} // namespace qv::platform
