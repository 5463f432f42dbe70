#pragma once

#include "core/selection/tabs/TabSwitcher.h"

#include <vector>

namespace qv {

// On a parent of the tabs: registers them in this order before they wake, also those that are switched off.
class TabsInitiator : public platform::Component {
public:
    std::vector<platform::Ref<TabSwitcher>> Tabs;

private:
    void Awake() override {
        for (TabSwitcher* tab : Tabs)
            if (tab)
                tab->Init();
    }
};

} // namespace qv
