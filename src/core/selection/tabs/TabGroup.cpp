#include "core/selection/tabs/TabGroup.h"

#include "core/device/HapticManager.h"

#include <algorithm>

namespace qv {

using namespace platform;

void TabGroup::RegisterTab(TabSwitcher& tab) {
    if (std::ranges::count(Tabs, &tab, &Ref<TabSwitcher>::Get) == 0) // A cloned group already knows its tabs.
        Tabs.push_back(tab);
}

void TabGroup::SwitchToTab(TabSwitcher& tab) {
    if (Tabs.empty())
        return;
    const auto tabs = Tabs; // Switching an object on may register another tab.
    for (TabSwitcher* other : tabs)
        if (other && other != &tab)
            other->SetIsOpen(false);
    tab.SetIsOpen(true);
    HapticManager::Trigger(MyHapticType::Selection);
}

void TabGroup::SwitchToTab(int index) {
    if (index >= 0 && index < std::ssize(Tabs) && Tabs[index])
        SwitchToTab(*Tabs[index]);
}

} // namespace qv
