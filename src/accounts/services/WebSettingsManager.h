#pragma once

#include "core/managers/Manager.h"
#include "core/services/RemoteSwitches.h"
#include "platform/base/Event.h"
#include "platform/native/RemoteConfig.h"
#include "platform/time/Routine.h"

namespace qv {

// The remote switches, fetched once a run after the game and mobile services are up. When the server switch is
// off, the scene "server unavailable" replaces the running one.
class WebSettingsManager : public Manager, public RemoteSwitches {
public:
    static constexpr const char* ServerAvailableKey = "is_server_available";
    static constexpr const char* AvatarScalingKey = "is_avatar_scaling_available";

    WebSettingsManager() : Manager("WebSettings Manager Init") {}

    platform::Event<> RemoteConfigReceived;

    bool IsServerAvailable() const override { return Switch(ServerAvailableKey); }
    bool IsAvatarScalingEnabled() const override { return Switch(AvatarScalingKey); }

private:
    void OnInit(const ManagerArgs& args) override;
    platform::Routine WaitForServices();
    void InitializeRemoteConfig();
    void FetchDataAsync();
    void FetchComplete(platform::FetchTaskState state);
    bool Switch(const char* key) const;

    bool _isRemoteConfigReady = false;
};

} // namespace qv
