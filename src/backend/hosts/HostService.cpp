/*
 * Keeps the server list and a copy of the record in use, from which Host builds the base address.
 * The choice comes from three places: the ping test started at init, the fallback in Host while
 * nothing is chosen, and a step along the list when the websocket breaks. The list is shared with
 * the ProxySelector, which writes the test results into its records.
 */
#include "backend/hosts/HostService.h"

#include "backend/socket/WsWrapper.h"
#include "core/managers/Managers.h"
#include "core/managers/Singleton.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"

namespace qv {

using namespace platform;

void HostService::OnInit(const ManagerArgs& args) {
    *_proxyServers = dynamic_cast<const HostServiceArgs&>(args).ProxyServers;
    // Without a socket the subscription id stays 0, which OnDestroy takes as nothing to release.
    if (auto* socket = Managers::Instance()->WS())
        _brokenSubscription = socket->ConnectionBroken.Subscribe(this, &HostService::OnConnectionBroken);
    Invoke("PickTheBestHost", 0);
}

void HostService::OnDestroy() {
    if (_brokenSubscription == 0)
        return;
    // At teardown the registry or the socket may already be gone, so both are tested.
    if (auto* registry = Singleton<Managers>::Existing())
        if (auto* socket = registry->WS())
            socket->ConnectionBroken.Unsubscribe(_brokenSubscription);
}

void HostService::PickTheBestHost() {
    auto& selector = GetGameObject().GetOrAddComponent<ProxySelector>();
    // The result replaces a server that Host or PickNextHost chose while the test ran; a null
    // record clears the choice.
    selector.PickTheBestServer(_proxyServers, [this](bool, const ProxyServer* chosen) {
        Log::Info("HostService PickTheBestServer HOST: " + (chosen ? chosen->name : std::string("null")));
        if (chosen)
            _selectedProxy = *chosen;
        else
            _selectedProxy.reset();
    });
}

std::string HostService::Host() {
    if (!_selectedProxy) {
        // The loop runs to the end, so with several defaults the last one wins, as in
        // ProxySelector::Report.
        for (const ProxyServer& proxy : *_proxyServers)
            if (proxy.isDefault)
                _selectedProxy = proxy;
        if (!_selectedProxy && !_proxyServers->empty())
            _selectedProxy = _proxyServers->front();
    }
    if (!_selectedProxy) {
        Log::Error("HostService: the settings list no server for this environment");
        return {};
    }
    Log::Info("HostService GET HOST: " + _selectedProxy->name);
    // The scheme is joined to the host directly, so it must bring its own separator.
    return _selectedProxy->scheme + _selectedProxy->host + ":" + std::to_string(_selectedProxy->port) + "/";
}

void HostService::PickNextHost() {
    // Called for its side effect: it fills an empty selection, so that there is a server to step
    // on from.
    Host();
    if (_proxyServers->size() < 2 || !_selectedProxy)
        return;
    const auto& list = *_proxyServers;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].name != _selectedProxy->name)
            continue;
        // Wraps around: with three servers and the last one selected, (2 + 1) % 3 = 0 leads back
        // to the first. Records are matched by name, so the names need to be unique.
        _selectedProxy = list[(i + 1) % list.size()];
        Log::Info("HostService PickNextHost NEXT: " + _selectedProxy->name);
        return;
    }
}

void HostService::OnConnectionBroken() {
    PickNextHost();
}

void HostService::DeclareMethods(MethodTable& methods) const {
    Manager::DeclareMethods(methods);
    // Invoke in OnInit finds the method by this text, so the two must stay equal.
    methods.Add("PickTheBestHost", &HostService::PickTheBestHost);
}

} // namespace qv
