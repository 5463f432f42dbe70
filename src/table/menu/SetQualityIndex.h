#pragma once

#include "platform/ui/controls/Button.h"

namespace qv {

// The graphics quality buttons of the settings. The device always keeps the full level, so after the row is shown
// again the on button is the one to press.
class SetQualityIndex : public platform::Component {
public:
    platform::Ref<platform::Button> OnButton;
    platform::Ref<platform::Button> OffButton;

    void On();
    void Off();

protected:
    void OnEnable() override;

private:
    void SetButtons(bool onInteractable);
};

} // namespace qv
