/*
 * Sends a button's request to the shared popup controller, or has it open a popup that gives the
 * reason when a signed-in user is needed and there is none. The check comes first and its result
 * decides what happens next, so a refused request never also asks for the wanted popup. The
 * shortcut to the gems tab ignores the component's own type and is checked every time.
 */
#include "core/popups/PopupShow.h"

#include "core/managers/Managers.h"
#include "core/popups/PopupController.h"
#include "core/popups/PopupStoreArgs.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/services/AuthState.h"

namespace qv {

void PopupShow::Show() {
    if (!NeedsUser() || !ShowError())
        PopupController::Instance->ShowPopup(type);
}

void PopupShow::ShowImmediately() {
    if (!NeedsUser() || !ShowError())
        PopupController::Instance->ShowImmediatelyPopup(type);
}

void PopupShow::ShowStoreGemsTab() {
    if (!ShowError())
        PopupController::Instance->ShowPopup(PopupType::Shop,
                                             std::make_shared<PopupStoreArgs>(PopupStoreArgs::GemsTab));
}

bool PopupShow::ShowError() {
    Managers& managers = *Managers::Instance();
    const bool hasSession = managers.Preferences()->HasSession();
    // Authorization is looked up only when a session is stored. A stored session that is not
    // authorized leads to NoConnection, and no session at all to NoSession.
    if (hasSession && managers.Auth<AuthState>()->IsAuthorized())
        return false;
    PopupController::Instance->ShowPopup(hasSession ? PopupType::NoConnection : PopupType::NoSession);
    return true;
}

bool PopupShow::NeedsUser() const {
    return type == PopupType::Settings || type == PopupType::Shop || type == PopupType::Boosters ||
           type == PopupType::NoProfile;
}

} // namespace qv
