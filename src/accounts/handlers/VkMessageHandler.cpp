/*
 * Receives the VK bridge's messages and raises the matching static event, so that handlers
 * subscribe here instead of at the bridge.
 */
#include "accounts/handlers/VkMessageHandler.h"

#include "core/debug/QDebug.h"
#include "platform/Engine.h"
#include "platform/native/VkBridge.h"
#include "platform/scene/SceneManager.h"

#include <memory>

namespace qv {

using namespace platform;

void VkMessageHandler::Initialize() {
    Service<VkBridge>().RegisterMessageHandler([](const std::string& message, const std::string& data) {
        QDebug::Log("ANDROID onMessage message: " + message);
        RouteMessage(message, data);
    });
}

void VkMessageHandler::InstallOnFirstScene() {
    auto& scenes = Service<SceneManager>();
    // The callback needs its own id to unsubscribe, but Subscribe returns it only after the
    // callback is made; the shared pointer lets both sides see the value.
    auto id = std::make_shared<SubscriptionId>();
    *id = scenes.SceneLoaded.Subscribe([id](const std::string&) {
        Service<SceneManager>().SceneLoaded.Unsubscribe(*id);
        Initialize();
    });
}

// Unknown messages are dropped, as is owner info whose text begins with "error".
void VkMessageHandler::RouteMessage(const std::string& message, const std::string& data) {
    if (message == "initialized")
        onUserPassedInitializationEventHandler.Raise();
    else if (message == "auth_pass")
        onUserPassedAuthorisationEventHandler.Raise(data);
    else if (message == "auth_error")
        onErrorAuthorisationEventHandler.Raise(data);
    else if (message == "get_owner_info" && !data.starts_with("error"))
        onReceivedOwnerInfoEventHandler.Raise(data);
}

} // namespace qv
