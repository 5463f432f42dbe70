#pragma once

#include "core/selection/tabs/TabSwitcher.h"

#include <vector>

namespace qv {

// Shows one of its tabs at a time.
class TabGroup : public platform::Component {
public:
    // In the order in which they registered.
    std::vector<platform::Ref<TabSwitcher>> Tabs;

    void RegisterTab(TabSwitcher& tab);

    // The others close first. Nothing happens while no tab is registered.
    void SwitchToTab(TabSwitcher& tab);
    void SwitchToTab(int index);
};

} // namespace qv
