#pragma once

#include "core/selection/SimpleIOSToggle.h"
#include "platform/ui/Text.h"

namespace qv {

// The hand-sorting row of the settings: the order of the suits and whether the hand is grouped by suit. At a running
// table the local hand follows at once.
class CardsSortingsSettings : public platform::Component {
public:
    platform::Ref<platform::Text> SortingValue;
    platform::Ref<SimpleIOSToggle> GroupsToggle;

    // Flips the stored order (1, by suit, and anything else, by suit inverted), then sorts and lays the hand out again.
    void ClickSwitchSorting();
    // Flips the stored grouping, then lays the hand out again.
    void ClickSwitchGroups();
    void UpdateSortingValue();

protected:
    void Start() override;
    // While enabled, the order label follows a change of the language.
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace qv
