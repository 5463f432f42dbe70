/*
 * Loads remote switches at start-up and answers questions about them. A routine waits for the
 * services and sets the defaults; from there each step, fetching and then activating, starts when
 * the one before it has completed. Until the defaults are in place `Switch` answers true, so
 * callers need not wait for this chain.
 */
#include "accounts/services/WebSettingsManager.h"

#include "accounts/services/MobileServicesInitiator.h"
#include "accounts/services/ServicesInitiator.h"
#include "core/managers/Managers.h"
#include "core/scenes/QScenesManager.h"
#include "core/scenes/SceneNames.h"
#include "core/text/ParseHelper.h"
#include "platform/base/Log.h"

namespace qv {

using namespace platform;

namespace {

bool GameServicesUp() {
    const auto* services = Managers::Instance()->GetServicesInitiator();
    return services && services->IsInitiated();
}

bool MobileServicesUp() {
    const auto* services = Managers::Instance()->GetMobileServicesInitiator();
    return services && services->IsServicesReady();
}

} // namespace

void WebSettingsManager::OnInit(const ManagerArgs&) {
    StartRoutine(WaitForServices());
}

Routine WebSettingsManager::WaitForServices() {
    co_await WaitForFrames(3);
    co_await WaitUntil(GameServicesUp);
    co_await WaitUntil(MobileServicesUp);
    InitializeRemoteConfig();
}

void WebSettingsManager::InitializeRemoteConfig() {
    // Both defaults are true, so a switch for which no remote value has been received reads as on.
    Service<RemoteConfig>().SetDefaults({{ServerAvailableKey, true}, {AvatarScalingKey, true}}, [self = Ref(this)] {
        if (!self)
            return;
        Log::Info("RemoteConfig configured and ready!");
        self->_isRemoteConfigReady = true;
        self->FetchDataAsync();
    });
}

void WebSettingsManager::FetchDataAsync() {
    Log::Info("Fetching data...");
    Service<RemoteConfig>().Fetch(std::chrono::seconds(0), [self = Ref(this)](FetchTaskState state) {
        if (self)
            self->FetchComplete(state);
    });
}

void WebSettingsManager::FetchComplete(FetchTaskState state) {
    switch (state) {
    case FetchTaskState::Cancelled:
        Log::Info("Fetch canceled.");
        break;
    case FetchTaskState::Faulted:
        Log::Info("Fetch encountered an error.");
        break;
    case FetchTaskState::Completed:
        Log::Info("Fetch completed successfully!");
        break;
    }
    // The state above is just logged; what happens next depends on the status of the last fetch.
    auto& config = Service<RemoteConfig>();
    const FetchInfo& info = config.LastFetch();
    switch (info.Status) {
    case FetchStatus::Success:
        // The time is copied into the callback, which may run after `info` has gone out of scope.
        // The bool it receives is ignored: the event is raised for either value.
        config.Activate([self = Ref(this), fetchTime = info.FetchTime](bool) {
            if (!self)
                return;
            Log::Info("Remote data loaded and ready (last fetch time " + ParseHelper::EncodeDateTime(fetchTime) + ").");
            self->RemoteConfigReceived.Raise();
            // Subscribers are told first, and then the scene is replaced if the switch is off.
            if (!Service<RemoteConfig>().GetBool(ServerAvailableKey))
                Managers::Instance()->Scenes()->LoadScene(SceneNames::ServerUnavailable);
        });
        break;
    case FetchStatus::Failure:
        if (info.Failure == FetchFailure::Throttled)
            Log::Info("Fetch throttled until " + ParseHelper::EncodeDateTime(info.ThrottledUntil));
        else if (info.Failure == FetchFailure::Error)
            Log::Info("Fetch failed for unknown reason");
        break;
    case FetchStatus::Pending:
        Log::Info("Latest Fetch call still pending.");
        break;
    }
}

// True until the defaults are in place, as they are true.
bool WebSettingsManager::Switch(const char* key) const {
    // The tests run left to right and stop at the first true one, so `RemoteConfig` is asked for a
    // value just when both readiness checks have passed.
    return !MobileServicesUp() || !_isRemoteConfigReady || Service<RemoteConfig>().GetBool(key);
}

} // namespace qv
