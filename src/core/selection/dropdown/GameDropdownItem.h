#pragma once

#include "core/text/FontTerms.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Localize.h"

#include <functional>
#include <string>

namespace qv {

// One choice of a `GameDropdown`.
class GameDropdownItem : public platform::Component {
public:
    int Value = 0;

    // Of the item's text, whose font marks the selected item.
    platform::Ref<platform::Localize> Localize;
    std::string SelectedTerm = FontTerms::Medium;
    std::string NotSelectedTerm = FontTerms::Roman;

    // One is shown while the item can be chosen, the other while it cannot. The button belongs in the first.
    platform::Ref<platform::GameObject> ActiveContent;
    platform::Ref<platform::GameObject> InactiveContent;

    void Init(std::function<void(int)> onClick) { _onClick = std::move(onClick); }
    void OnClick();
    void SetSelected(bool selected);
    void SetState(bool isActive);

private:
    platform::Transient<std::function<void(int)>> _onClick;
};

} // namespace qv
