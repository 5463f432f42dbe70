#pragma once

#include "core/managers/Manager.h"
#include "core/settings/ProxyServer.h"

#include <string>
#include <vector>

// The records that the registry builds for managers of the layers above the core.
namespace qv {

struct HostServiceArgs : ManagerArgs {
    std::vector<ProxyServer> ProxyServers;
};

struct ServicesArgs : ManagerArgs {
    std::string GameIdAppStore;
    std::string GameIdGooglePlay;
    bool TestMode = false;
};

struct HttpWrapperArgs : ManagerArgs {
    std::string ClientVersion;
};

struct WsWrapperArgs : ManagerArgs {};

} // namespace qv
