/*
 * Runs the sign-in scene around two events of the auth manager. Start subscribes to both, signs
 * out and picks the button group for the configured store. A passed sign-in either loads the main
 * menu or, when the session carries a positive delete status, stays here and shows the recovery
 * popup. A failed one just lowers the block, so another choice can be made.
 */
#include "accounts/authorization/AuthorizationLogic.h"

#include "accounts/AuthManager.h"
#include "core/debug/QDebug.h"
#include "core/managers/Managers.h"
#include "core/popups/PopupController.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/scenes/QScenesManager.h"
#include "core/scenes/SceneNames.h"
#include "platform/scene/GameObject.h"

namespace qv {

using namespace platform;

namespace {

// Skips a reference that was left unset, so a scene without one of the groups still starts.
void SetActive(const Ref<GameObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}


} // namespace

void AuthorizationLogic::Start() {
    AuthManager* auth = Managers::Instance()->Auth();
    auth->PassedAuthorization.Subscribe(this, &AuthorizationLogic::OnPassedAuthorization);
    auth->FailedAuthorization.Subscribe(this, &AuthorizationLogic::OnFailedAuthorization);
    auth->SignOut();
    SetActive(ButtonsIOS, false);
    const GameSettings* settings = Managers::Instance()->Settings();
    // Without settings the store counts as googlePlay. The two tests below exclude each other, so
    // at most one Android group is shown.
    const auto store = settings ? settings->CurrentAndroidStore : GameSettings::AndroidStore::googlePlay;
    SetActive(ButtonsAndroidGoogle, store == GameSettings::AndroidStore::googlePlay);
    SetActive(ButtonsAndroidRustore, store == GameSettings::AndroidStore::rustore);
}

void AuthorizationLogic::OnPassedAuthorization(const HttpResponseResult& result) {
    QDebug::Log("AuthorizationLogic. OnPassedAuthorization");
    auto* preferences = Managers::Instance()->Preferences();
    const AuthType type = preferences->CurrentAuthPlatform();
    const bool guest =
        type == AuthType::ios_sub || type == AuthType::gpg || type == AuthType::google || type == AuthType::apple;
    // 201 is HTTP Created: a guest type answered with 200 leaves the flag as it was.
    if (guest && result.StatusCode == 201)
        preferences->NewGuestProfile = true;
    const QSession session(result.DataAsText.value_or(""));
    // Zero and negative values count as no pending deletion; a status of 1 goes on to the popup.
    if (session.DeleteStatus <= 0) {
        Managers::Instance()->Scenes()->LoadScene(SceneNames::MainMenu);
        return;
    }
    QDebug::Log("Delete status: " + std::to_string(session.DeleteStatus));
    SetActive(Block, false);
    if (PopupController::Instance)
        PopupController::Instance->ShowPopup(PopupType::RecoverProfile);
}

void AuthorizationLogic::OnFailedAuthorization(const HttpResponseResult&) {
    QDebug::Log("AuthorizationLogic. OnFailedAuthorization");
    SetActive(Block, false);
}

void AuthorizationLogic::OnDestroy() {
    // Asks for an existing manager, which may already be gone during teardown.
    if (AuthManager* auth = AuthManager::Existing()) {
        auth->PassedAuthorization.Unsubscribe(this);
        auth->FailedAuthorization.Unsubscribe(this);
    }
}

} // namespace qv
