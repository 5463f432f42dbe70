/*
 * Shows or hides the resume button according to the game it is given and, on a press, asks the
 * backend to recover that game. The id is kept from the moment it is set until the press, and on
 * success it goes into the preferences before loading starts.
 */
#include "menu/selectgame/RecoverGameButton.h"

#include "accounts/AuthManager.h"
#include "backend/http/HttpWrapper.h"
#include "core/debug/QDebug.h"
#include "core/managers/Managers.h"
#include "core/popups/PopupController.h"
#include "core/preferences/UserPreferenceManager.h"
#include "menu/loading/LoadingScreenLogic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MethodTable.h"

namespace qv {

using namespace platform;

void RecoverGameButton::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    methods.Add("RecoverGame", &RecoverGameButton::RecoverGame);
}

// Only the presence of a value counts: an empty string would still show the button.
void RecoverGameButton::SetCurrentGame(const std::optional<std::string>& gameid) {
    if (gameid) {
        _recoverGameid = *gameid;
        GetGameObject().SetActive(true);
    } else {
        GetGameObject().SetActive(false);
    }
}

void RecoverGameButton::RecoverGame() {
    Managers& managers = *Managers::Instance();
    // Session comes before authorization, so a user lacking both sees one popup, and no request is
    // sent.
    if (!managers.Preferences()->HasSession()) {
        if (PopupController::Instance)
            PopupController::Instance->ShowPopup(PopupType::NoSession);
        return;
    }
    if (!managers.Auth()->IsAuthorized()) {
        if (PopupController::Instance)
            PopupController::Instance->ShowPopup(PopupType::NoConnection);
        return;
    }
    // The copy ties the reply to the game that was asked for. If SetCurrentGame changes the field
    // while the request runs, the id stored on success is still the requested one.
    const std::string gameid = _recoverGameid;
    managers.Http()->RecoverGame(
        gameid, [self = Ref<RecoverGameButton>(this), gameid](const HttpResponseResult&, bool success) {
            if (!self)
                return;
            // A failed recovery hides the button but leaves the id in place; the next
            // SetCurrentGame with a game shows it again.
            if (!success) {
                self->GetGameObject().SetActive(false);
                return;
            }
            QDebug::Log("GameRecovered");
            // The id is stored first, so it is already in the preferences when loading begins.
            Managers::Instance()->Preferences()->SetGameId(gameid);
            if (self->LoadingScreenWithoutLoading)
                self->LoadingScreenWithoutLoading->LounchLoading();
        });
}

} // namespace qv
