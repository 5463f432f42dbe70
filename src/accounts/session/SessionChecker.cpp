/*
 * Decides whether the user may stay in a scene. A signed-in user removes the checker at once, a
 * stored session is put to the accounts manager, and without one the authorization scene usually
 * opens. Init subscribes to the manager's events before CheckToken asks, and the answer comes back
 * through one of the two handlers. A refusal ends in the authorization scene, while other failures
 * repeat the check after RetryDelay.
 */
#include "accounts/session/SessionChecker.h"

#include "accounts/AuthManager.h"
#include "core/debug/QDebug.h"
#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/scenes/QScenesManager.h"
#include "core/scenes/SceneNames.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MethodTable.h"

namespace qv {

using namespace platform;

void SessionChecker::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    methods.Add("CheckToken", &SessionChecker::CheckToken);
}

void SessionChecker::Awake() {
    // A later copy destroys itself before Init, so only the first one subscribes and asks.
    if (instance && instance.Get() != this) {
        GetGameObject().Destroy();
        return;
    }
    instance = this;
    GetGameObject().KeepAcrossScenes();
    Init();
}

void SessionChecker::Init() {
    Managers* managers = Managers::Instance();
    AuthManager* auth = managers ? managers->Auth() : nullptr;
    if (!auth)
        return;
    if (auth->IsAuthorized()) {
        GetGameObject().Destroy();
        return;
    }
    auto* preferences = managers->Preferences();
    if (!preferences->HasSession() || !preferences->HasUserRating()) {
        // Back from an offline game without a profile: the menu's single-player setup serves, and the sign-in,
        // which needs the back end, waits for the next start.
        if (preferences->BackToSingleplayer) {
            GetGameObject().Destroy();
            return;
        }
        GoToAuthorization();
        return;
    }
    // Subscribed before the check starts, so that an answer cannot come before there is a handler
    // for it.
    auth->PassedAuthorization.Subscribe(this, &SessionChecker::OnPassedAuthorization);
    auth->FailedVerifyToken.Subscribe(this, &SessionChecker::OnFailedVerifyToken);
    CheckToken();
}

void SessionChecker::CheckToken() {
    Managers* managers = Managers::Instance();
    // Tested again on each retry, since the session may have been cleared during the wait.
    if (!managers->Preferences()->HasSession()) {
        GoToAuthorization();
        return;
    }
    AuthManager* auth = managers->Auth();
    if (auth->IsBusy()) {
        // The call would be dropped and no event would come: look again later.
        QDebug::Log("SessionChecker the accounts manager is busy; checking again later");
        Invoke("CheckToken", RetryDelay);
        return;
    }
    auth->VerifyToken();
}

void SessionChecker::OnPassedAuthorization(const HttpResponseResult&) {
    Unsubscribe();
    GetGameObject().Destroy();
}

void SessionChecker::OnFailedVerifyToken(const HttpResponseResult& result) {
    // 401 means that the token itself was refused. Another status, such as 500, says nothing about
    // the token, so the session is kept and tried again after 3 seconds.
    if (result.StatusCode == 401)
        GoToAuthorization();
    else
        Invoke("CheckToken", RetryDelay);
}

void SessionChecker::GoToAuthorization() {
    Unsubscribe();
    CancelInvoke();
    GetGameObject().Destroy();
    Managers::Instance()->Scenes()->LoadScene(SceneNames::Authorization);
}

void SessionChecker::Unsubscribe() {
    if (Managers* managers = Managers::Existing())
        if (AuthManager* auth = managers->Auth()) {
            auth->PassedAuthorization.Unsubscribe(this);
            auth->FailedVerifyToken.Unsubscribe(this);
        }
}

void SessionChecker::OnDestroy() {
    Unsubscribe();
    // A duplicate destroyed in Awake also gets here and must leave the first one's reference
    // alone.
    if (instance.Get() == this)
        instance = nullptr;
}

} // namespace qv
