#pragma once

#include "backend/hosts/ProxySelector.h"
#include "core/managers/UpperManagerArgs.h"
#include "core/services/HostSource.h"

#include <optional>

namespace qv {

// Chooses the back-end server: the default one at first, the fastest once all have been tested, and the next one of
// the list after every websocket error.
class HostService : public Manager, public HostSource {
public:
    HostService() : Manager("HostService Manager: Init") {}

    // The base address of the selected server, ending in "/"; empty when the list has no server.
    std::string Host() override;

    void PickTheBestHost();
    void PickNextHost();
    void OnConnectionBroken();

    // The list under test, whose records hold the results.
    const std::vector<ProxyServer>& ProxyServers() const { return *_proxyServers; }

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;
    void OnDestroy() override;

private:
    void OnInit(const ManagerArgs& args) override;

    ProxySelector::ServerList _proxyServers = std::make_shared<std::vector<ProxyServer>>();
    std::optional<ProxyServer> _selectedProxy;
    platform::SubscriptionId _brokenSubscription = 0;
};

} // namespace qv
