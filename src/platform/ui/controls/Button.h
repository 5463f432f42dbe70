/*
 * Turns a pointer click into `Clicked`, and drops it while the button is unusable.
 */
#pragma once

#include "platform/ui/controls/Control.h"

namespace qv::platform {

class Button : public Control {
public:
    Event<> Clicked;

protected:
    void OnPointerClick(const PointerEvent&) override {
        if (IsUsable())
            Clicked.Raise();
    }
};

} // namespace qv::platform
