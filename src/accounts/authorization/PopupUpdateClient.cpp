/*
 * Turns the auth manager's legacy-client event into a popup, and offers the call that leads from
 * there to the store page. The subscription lasts from Start to OnDestroy.
 */
#include "accounts/authorization/PopupUpdateClient.h"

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

void PopupUpdateClient::Start() {
    // The response is dropped, because the event alone is enough to show the popup.
    Managers::Instance()->Auth()->LegacyClient.Subscribe(this, [this](const HttpResponseResult&) { OnLegacyClient(); });
}

void PopupUpdateClient::OnLegacyClient() {
    if (PopupController::Instance)
        PopupController::Instance->ShowPopup(PopupType::UpdateClient);
}

// The store's own scheme: the desktop has no store, so it is only logged there.
void PopupUpdateClient::OpenMarketPage() {
    const GameSettings* settings = Managers::Instance()->Settings();
    // The bundle identifier becomes the id parameter; without settings the address ends right
    // after "id=".
    const std::string url = "market://details?id=" + (settings ? settings->BundleIdentifier : std::string());
    if (UrlOpener::IsWebOrMail(url))
        Service<UrlOpener>().Open(url);
    else
        QDebug::Log("PopupUpdateClient OpenMarketPage " + url);
}

void PopupUpdateClient::OnDestroy() {
    // Does nothing when the auth manager is already gone.
    if (AuthManager* auth = AuthManager::Existing())
        auth->LegacyClient.Unsubscribe(this);
}

} // namespace qv
