/*
 * Tests the servers of a shared list side by side and hands the best record to a callback. Each
 * test connects, writes a short request and waits for an answer, and it finishes through
 * OnAnswered or Fail, which both lead to End. The End that completes the set calls Report, which
 * makes the choice from the results in the list. The list records hold those results, while
 * `_tests` holds the connections and their progress.
 */
#include "backend/hosts/ProxySelector.h"

#include "platform/base/Log.h"
#include "platform/text/Format.h"
#include "platform/time/Clock.h"

#include <cmath>
#include <limits>

namespace qv {

using namespace platform;

// A new call replaces the list and the callback of a run that has not reported yet, so only the
// later callback is kept.
void ProxySelector::PickTheBestServer(ServerList proxyServers, Callback callback) {
    _proxyServers = std::move(proxyServers);
    _callback = std::move(callback);
    SelectBestProxy();
}

void ProxySelector::SelectBestProxy() {
    _tests->clear();
    if (!_proxyServers || _proxyServers->empty()) {
        // Nothing to wait for, but the answer still comes on a later frame.
        Invoke("Report", 0);
        return;
    }
    // End judges by the tests listed so far, so all of them must be listed before the first one
    // ends. This relies on Connect answering later and not within the call.
    for (std::size_t i = 0; i < _proxyServers->size(); ++i)
        TestProxyConnection(i);
}

void ProxySelector::TestProxyConnection(std::size_t server) {
    ProxyServer& proxy = (*_proxyServers)[server];
    Log::Info("ProxySelector TestProxyConnection HOST: " + proxy.name);
    // Until an answer arrives the server counts as dead with the worst possible ping, which also
    // wipes the values of an earlier run.
    proxy.isAlive = false;
    proxy.ping = std::numeric_limits<std::int64_t>::max();

    // Each test has its own allocation, so its address stays fixed while the vector grows; the
    // callbacks hold a reference to it.
    auto& test = *_tests->emplace_back(
        std::make_unique<Test>(Test{.Server = server, .Client = std::make_unique<TcpClient>()}));
    test.Client->Connect(proxy.host, proxy.port, timeoutSeconds,
                         [this, &test](const TcpResult& result) { OnConnected(test, result); });
}

void ProxySelector::OnConnected(Test& test, const TcpResult& result) {
    if (result.Status == TcpStatus::TimedOut)
        return Fail(test, "Connection timeout", true);
    if (result.Status == TcpStatus::Failed)
        return Fail(test, result.Error);
    if (!test.Client->Write(testRequest))
        return Fail(test, "Cannot send the test request");

    // The clock starts after the request is written, so the ping leaves out the time taken to
    // connect.
    test.Started = Service<Clock>().UnscaledTime();
    // The answer is bounded by the same time as the connection, so that a silent server cannot hold the choice.
    test.Client->Read(1, timeoutSeconds, [this, &test](const TcpResult& answer) { OnAnswered(test, answer); });
}

void ProxySelector::OnAnswered(Test& test, const TcpResult& result) {
    if (result.Status == TcpStatus::TimedOut)
        return Fail(test, "Response timeout", true);
    if (result.Status == TcpStatus::Failed)
        return Fail(test, result.Error);
    if (result.Data.empty())
        return Fail(test, "No response data");

    ProxyServer& proxy = (*_proxyServers)[test.Server];
    const double elapsed = Service<Clock>().UnscaledTime() - test.Started;
    // Whole milliseconds, rounded down: 0.0478 s gives 47. An answer within the same millisecond
    // gives 0, which is a valid ping and the best one.
    proxy.ping = static_cast<std::int64_t>(std::floor(elapsed * 1000));
    proxy.isAlive = true;
    if (debugLog)
        Log::Info(Format("ProxySelector {0}: OK, ping {1}ms", proxy.name, std::to_string(proxy.ping)));
    End(test);
}

// A server that does not answer is only ranked last, and the client offline has none: no warning.
void ProxySelector::Fail(Test& test, const std::string& error, bool timedOut) {
    // Only the error is stored; the dead state and the worst ping stand since the test began.
    ProxyServer& proxy = (*_proxyServers)[test.Server];
    proxy.lastError = error;
    if (debugLog)
        Log::Info("ProxySelector " + proxy.name + (timedOut || error == "No response data" ? ": " : " error: ") + error);
    End(test);
}

void ProxySelector::End(Test& test) {
    // Marked before the check, or the last test would not count as ended. Report comes last
    // because its callback may start a new run, which clears the tests and this one with them.
    test.Ended = true;
    test.Client->Close();
    if (std::ranges::all_of(*_tests, &Test::Ended, [](const auto& each) -> const Test& { return *each; }))
        Report();
}

void ProxySelector::Report() {
    // Points into the shared list, so a receiver that wants to keep the record copies it, as
    // HostService does.
    const ProxyServer* chosen = nullptr;
    if (_proxyServers) {
        // The fastest alive server; on equal pings the earlier.
        for (const ProxyServer& proxy : *_proxyServers)
            if (proxy.isAlive && (!chosen || proxy.ping < chosen->ping))
                chosen = &proxy;
        // Else the last default one, else the first.
        if (!chosen)
            for (const ProxyServer& proxy : *_proxyServers)
                if (proxy.isDefault)
                    chosen = &proxy;
        if (!chosen && !_proxyServers->empty())
            chosen = &_proxyServers->front();
    }
    // The flag is true in every case. A null record is what tells that there was no server to
    // choose from.
    if (_callback)
        _callback(true, chosen);
}

void ProxySelector::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    // The name under which Invoke finds the report for an empty list.
    methods.Add("Report", &ProxySelector::Report);
}

} // namespace qv
