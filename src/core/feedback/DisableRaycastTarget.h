#pragma once

#include "platform/scene/Component.h"

namespace qv {

// A one-time tool that tidies which graphics under its object catch the pointer. Either call removes it.
class DisableRaycastTarget : public platform::Component {
public:
    // Leaves only the images of buttons, event triggers and scroll views catching, and the buttons' target graphics.
    void Disable();

    // Makes the buttons' images and target graphics catch.
    void Enable();
};

} // namespace qv
