/*
 * Listens to four auth events while the menu is open. Three of them are just logged; the result of
 * an account link also takes down the blocking overlay. Subscriptions made in Start are matched
 * one for one in OnDestroy.
 */
#include "accounts/authorization/MenuAuthListener.h"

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

void MenuAuthListener::Start() {
    AuthManager* auth = Managers::Instance()->Auth();
    auth->PassedAuthorization.Subscribe(
        this, [](const HttpResponseResult&) { QDebug::Log("MenuAuthListener. OnPassedAuthorization"); });
    auth->FailedVerifyToken.Subscribe(
        this, [](const HttpResponseResult&) { QDebug::Log("MenuAuthListener. OnFailedVerifyToken"); });
    auth->FailedAuthorization.Subscribe(
        this, [](const HttpResponseResult&) { QDebug::Log("MenuAuthListener. OnFailedAuthorization"); });
    // The lambda holds a plain pointer to this component, so it relies on OnDestroy removing the
    // subscription. The overlay goes on success and on failure alike, since the link is over
    // either way.
    auth->AppendResult.Subscribe(this, [this](const HttpResponseResult& result) {
        QDebug::Log(std::string("MenuAuthListener. OnAppendResult ") + (result.Success ? "True" : "False"));
        if (BlockScreen)
            BlockScreen->SetActive(false);
    });
}

void MenuAuthListener::OnDestroy() {
    // An event subscribed to in Start needs its line here too.
    if (AuthManager* auth = AuthManager::Existing()) {
        auth->PassedAuthorization.Unsubscribe(this);
        auth->FailedVerifyToken.Unsubscribe(this);
        auth->FailedAuthorization.Unsubscribe(this);
        auth->AppendResult.Unsubscribe(this);
    }
}

} // namespace qv
