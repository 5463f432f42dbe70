/*
 * Starts the game services through the platform and records whether they came up.
 */
#include "accounts/services/ServicesInitiator.h"

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/native/GameServices.h"

namespace qv {

using namespace platform;

void ServicesInitiator::OnInit(const ManagerArgs& args) {
    if (const auto* services = dynamic_cast<const ServicesArgs*>(&args))
        _args = *services;
    InitializeServices();
}

void ServicesInitiator::InitializeServices() {
    Service<GameServices>().Initialize(_environment, [self = Ref(this)](const std::optional<std::string>& error) {
        // The answer may arrive after this manager is gone, in which case it is ignored.
        if (!self)
            return;
        if (error)
            self->InitializationFailed(*error);
        else
            self->InitializationComplete();
    });
}

void ServicesInitiator::InitializationComplete() {
    Log::Info("Services Initiator: game services initialized");
    _isInitiated = true;
}

// `_isInitiated` stays false and nothing here tries again, so the routines of `PushManager` and
// `WebSettingsManager` that wait for it keep waiting.
void ServicesInitiator::InitializationFailed(const std::string& message) {
    Log::Error("Services Initiator: game services failed to start: " + message);
}

} // namespace qv
