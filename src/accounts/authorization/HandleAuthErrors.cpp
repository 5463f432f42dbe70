/*
 * Listens for failed sign-ins while the component lives and answers just the ban with a popup.
 */
#include "accounts/authorization/HandleAuthErrors.h"

#include "accounts/AuthManager.h"
#include "core/managers/Managers.h"
#include "core/popups/PopupController.h"

namespace qv {

void HandleAuthErrors::Start() {
    Managers::Instance()->Auth()->FailedAuthorization.Subscribe(this, &HandleAuthErrors::OnFailedAuthorization);
}

void HandleAuthErrors::OnFailedAuthorization(const HttpResponseResult& result) {
    // Both codes must match: a 401 with another error code, or code 10 under another status, shows
    // nothing here.
    if (result.StatusCode == 401 && result.Error.Code == BannedCode && PopupController::Instance)
        PopupController::Instance->ShowPopup(PopupType::AuthError10);
}

void HandleAuthErrors::OnDestroy() {
    if (Managers* managers = Managers::Existing())
        if (AuthManager* auth = managers->Auth())
            auth->FailedAuthorization.Unsubscribe(this);
}

} // namespace qv
