#include "backend/hosts/HostService.h"

#include "platform/base/Log.h"

#include <algorithm>

namespace qv {

using namespace platform;

void HostService::OnInit(const ManagerArgs& args) {
    _proxyServers = dynamic_cast<const HostServiceArgs&>(args).ProxyServers;
    Invoke("PickTheBestHost", 0);
}

std::string HostService::Host() {
    if (_proxyServers.empty()) {
        Log::Error("HostService: the settings list no server for this environment");
        return {};
    }
    const auto lastDefault =
        std::ranges::find_if(_proxyServers.rbegin(), _proxyServers.rend(), &ProxyServer::isDefault);
    const ProxyServer& server = lastDefault == _proxyServers.rend() ? _proxyServers.front() : *lastDefault;
    Log::Info("HostService GET HOST: " + server.name);
    return server.scheme + server.host + ":" + std::to_string(server.port) + "/";
}

} // namespace qv
