#include "platform/native/SocialBridge.h"

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"

namespace qv::platform {

void SendBridgeMessage(std::string objectPath, std::string method, std::optional<std::string> text) {
    if (!text) {
        Log::Warning("The bridge message " + method + " has no text and is dropped");
        return;
    }
    Engine::Current().Post([objectPath = std::move(objectPath), method = std::move(method), text = std::move(*text)] {
        if (GameObject* listener = GameObject::FindInScene(objectPath))
            listener->SendMessage(method, text);
        else
            Log::Warning("No object '" + objectPath + "' for the bridge message " + method);
    });
}

} // namespace qv::platform
