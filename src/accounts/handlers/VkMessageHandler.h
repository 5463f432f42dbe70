#pragma once

#include "platform/base/Event.h"

#include <string>

namespace qv {

// Turns the VK bridge's messages into events. The data texts carry tokens: they are never logged.
class VkMessageHandler {
public:
    static inline platform::Event<> onUserPassedInitializationEventHandler;
    static inline platform::Event<const std::string&> onUserPassedAuthorisationEventHandler;
    static inline platform::Event<const std::string&> onErrorAuthorisationEventHandler;
    static inline platform::Event<const std::string&> onReceivedOwnerInfoEventHandler;

    // Registers with the bridge. `InstallOnFirstScene` has it run once the first scene has loaded.
    static void Initialize();
    static void InstallOnFirstScene();

    static void RouteMessage(const std::string& message, const std::string& data);
};

} // namespace qv
