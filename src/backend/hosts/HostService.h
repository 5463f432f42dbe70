#pragma once

#include "core/managers/UpperManagerArgs.h"
#include "core/services/HostSource.h"

namespace qv {

// Chooses the back-end server. The servers are not tested yet, so the default one stays.
class HostService : public Manager, public HostSource {
public:
    HostService() : Manager("HostService Manager: Init") {}

    std::string Host() override;

private:
    void OnInit(const ManagerArgs& args) override;

    std::vector<ProxyServer> _proxyServers;
};

} // namespace qv
