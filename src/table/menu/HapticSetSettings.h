#pragma once

#include "core/selection/SimpleIOSToggle.h"

namespace qv {

// The vibration switch of the settings.
class HapticSetSettings : public platform::Component {
public:
    platform::Ref<SimpleIOSToggle> Toggle;

    void ClickSwitchHaptic();

protected:
    void OnEnable() override;
};

} // namespace qv
