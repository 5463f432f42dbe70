#pragma once

#include "platform/ui/controls/InputField.h"

namespace qv {

class SubmitInputField : public platform::InputField {
public:
    using KeyboardDoneEvent = platform::Event<>;

    // Once per editing that ends with the done key; not on a cancel or when the focus goes.
    KeyboardDoneEvent onKeyboardDone;

private:
    void Update() override {
        if (Keyboard() == platform::KeyboardStatus::Done)
            onKeyboardDone.Raise();
    }
};

} // namespace qv
