/*
 * Passes the item's own value to the handler from `Init`, and shows whether it is selected and
 * whether it can be chosen.
 */
#include "core/selection/dropdown/GameDropdownItem.h"

namespace qv {

void GameDropdownItem::OnClick() {
    // Until `Init` has set a handler, a click does nothing.
    if (const auto onClick = *_onClick)
        onClick(Value);
}

void GameDropdownItem::SetSelected(bool selected) {
    Localize->SetSecondaryTerm(selected ? SelectedTerm : NotSelectedTerm);
}

void GameDropdownItem::SetState(bool isActive) {
    ActiveContent->SetActive(isActive);
    InactiveContent->SetActive(!isActive);
}

} // namespace qv
