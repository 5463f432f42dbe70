#pragma once

#include "platform/ui/controls/Button.h"

namespace qv {

// Locks a button for a moment after each click; a click during the lock starts the moment again. Add it to the
// button's object after the button, which must hear the click first.
class ButtonLocker : public platform::Component, public platform::PressHandler {
public:
    float Duration = 1.5f;
    platform::Ref<platform::Button> Button; // Its own object's when unset.

    void EnableButton() { SetLocked(false); }

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;
    void OnEnable() override;
    void Start() override { EnableButton(); }
    void OnPointerClick(const platform::PointerEvent&) override;

private:
    void SetLocked(bool locked);
};

} // namespace qv
