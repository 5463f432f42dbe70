#pragma once

#include "platform/ui/controls/Toggle.h"

#include <vector>

namespace qv::platform {

// At most one of its toggles is on, whether they are shown or not. Code may always switch all of them off.
class ToggleGroup : public Component {
public:
    bool AllowSwitchOff = false; // A click on the toggle that is on switches it off.

    // In the order in which they joined.
    std::vector<Toggle*> Toggles() const;

    // Null when none is on.
    Toggle* ActiveToggle() const;

private:
    friend class Toggle;

    void Enlist(Toggle& toggle);

    std::vector<Ref<Toggle>> _toggles;
};

} // namespace qv::platform
