/*
 * Keeps toggles in the order of joining and leaves out, on each read, those that are gone or have
 * moved to another group.
 */
#include "platform/ui/controls/ToggleGroup.h"

#include <algorithm>

namespace qv::platform {

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> members;
    for (Toggle* toggle : _toggles)
        if (toggle && toggle->Group() == this)
            members.push_back(toggle);
    return members;
}

Toggle* ToggleGroup::ActiveToggle() const {
    const auto members = Toggles();
    const auto found = std::ranges::find_if(members, &Toggle::IsOn);
    return found == members.end() ? nullptr : *found;
}

void ToggleGroup::Enlist(Toggle& toggle) {
    std::erase(_toggles, nullptr);
    // `Toggle::Sync` enlists again on later changes, which must add no second entry.
    if (std::ranges::find(_toggles, &toggle, &Ref<Toggle>::Get) == _toggles.end())
        _toggles.push_back(toggle);
}

} // namespace qv::platform
