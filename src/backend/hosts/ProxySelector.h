#pragma once

#include "core/settings/ProxyServer.h"
#include "platform/net/TcpClient.h"
#include "platform/scene/Component.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qv {

// Tests every server of a list at once with a small TCP exchange and reports the fastest that answered.
class ProxySelector : public platform::Component {
public:
    using Callback = std::function<void(bool, const ProxyServer*)>;
    using ServerList = std::shared_ptr<std::vector<ProxyServer>>;

    float timeoutSeconds = 3;
    std::string testRequest = "PING\n";
    bool debugLog = true;

    // Returns at once; the callback runs on a later frame with the chosen record of `proxyServers`, which the
    // tests write their results into.
    void PickTheBestServer(ServerList proxyServers, Callback callback);

private:
    struct Test {
        std::size_t Server;
        std::unique_ptr<platform::TcpClient> Client;
        double Started = 0;
        bool Ended = false;
    };

    void SelectBestProxy();
    void TestProxyConnection(std::size_t server);
    void OnConnected(Test& test, const platform::TcpResult& result);
    void OnAnswered(Test& test, const platform::TcpResult& result);
    void Fail(Test& test, const std::string& error, bool timedOut = false);
    void End(Test& test);
    void Report();

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;

    ServerList _proxyServers;
    Callback _callback;
    platform::Transient<std::vector<std::unique_ptr<Test>>> _tests;
};

} // namespace qv
