/*
 * Turns the popup's show event and the tab clicks into calls on StoreAnimations. Opening sets a
 * pane at once, while a click cross-fades to it. Without Animations every call is a no-op.
 */
#include "store/view/StoreView.h"

#include "accounts/services/AnalyticsManager.h"
#include "core/managers/Managers.h"
#include "core/popups/PopupStoreArgs.h"

namespace qv {

void StoreView::Show(const PopupArgsPtr& args) {
    if (!Animations)
        return;
    const auto* store = dynamic_cast<const PopupStoreArgs*>(args.get());
    // Missing arguments, or ones of another type, open the first pane and send no analytics event.
    if (!store) {
        Animations->ShowTab1Immediately();
        return;
    }
    if (AnalyticsManager* analytics = Managers::Instance()->Analytics())
        analytics->SendStoreOpenedEvent();
    switch (store->Tab) {
    case 1:
        Animations->ShowTab1Immediately();
        break;
    case 2:
        Animations->ShowTab2Immediately();
        break;
    case 3:
        Animations->ShowTab3Immediately();
        break;
    // Any other tab number leaves the panes as they last were.
    default:
        break;
    }
}

void StoreView::ShowTab1() {
    if (Animations)
        Animations->ShowTab1();
}

void StoreView::ShowTab2() {
    if (Animations)
        Animations->ShowTab2();
}

void StoreView::ShowTab3() {
    if (Animations)
        Animations->ShowTab3();
}

} // namespace qv
