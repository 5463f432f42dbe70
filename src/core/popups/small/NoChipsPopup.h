#pragma once

#include "core/managers/Managers.h"
#include "core/popups/PopupArgs.h"
#include "core/services/NoChipsAnalytics.h"

namespace qv {

// The analytics events of the no-chips popup.
class NoChipsPopup : public platform::Component {
public:
    // Wired to the popup's `OnShow` and to its buy-more button.
    void Show(const PopupArgsPtr&) { Analytics().SendNoChipsPopupShownEvent(); }
    void BuyMoreEvent() { Analytics().SendNoChipsBuyMoreEvent(); }

private:
    static NoChipsAnalytics& Analytics() { return *Managers::Instance()->Analytics<NoChipsAnalytics>(); }
};

} // namespace qv
