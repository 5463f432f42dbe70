/*
 * Carries out the two answers to the recovery offer: Recover asks the back end and goes on to the
 * main menu, while Cancel signs out and closes the popup.
 */
#include "accounts/authorization/RecoverProfilePopup.h"

#include "accounts/AuthManager.h"
#include "backend/http/HttpWrapper.h"
#include "core/debug/QDebug.h"
#include "core/managers/Managers.h"
#include "core/popups/PopupController.h"
#include "core/scenes/QScenesManager.h"
#include "core/scenes/SceneNames.h"
#include "platform/Engine.h"
#include "platform/native/UrlOpener.h"
#include "platform/scene/GameObject.h"

namespace qv {

using namespace platform;

void RecoverProfilePopup::Recover() {
    // A second press while a request is running is ignored.
    if (_isBusy)
        return;
    _isBusy = true;
    Managers::Instance()->Http()->RecoverProfile(
        [self = Ref<RecoverProfilePopup>(this)](const HttpResponseResult&, bool success) {
            // The answer may come after the popup was destroyed.
            if (!self)
                return;
            // Cleared before the result is looked at, so a failed request can be tried again.
            self->_isBusy = false;
            if (success)
                Managers::Instance()->Scenes()->LoadScene(SceneNames::MainMenu);
        });
}

void RecoverProfilePopup::Cancel() {
    Managers::Instance()->Auth()->SignOut();
    if (PopupController::Instance)
        PopupController::Instance->HidePopup(PopupType::RecoverProfile);
}

} // namespace qv
