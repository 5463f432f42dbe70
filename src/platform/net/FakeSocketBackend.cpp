/*
 * Opens links that exist in memory alone and keeps them in the backend's lists, so a test can
 * reach the same object the caller got.
 */
#include "platform/net/FakeSocketBackend.h"

namespace qv::platform {

std::unique_ptr<SocketBackend> SocketBackend::CreateDefault() {
    return std::make_unique<FakeSocketBackend>();
}

void FakeWebSocketLink::Ping() {
    // Counted even when unanswered, so a test can play a silent server and still see the pings.
    ++Pings;
    if (AnswersPings)
        Incoming.emplace_back(SignOfLife{});
}

std::shared_ptr<WebSocketLink> FakeSocketBackend::OpenWebSocket(const Url& url) {
    const auto& link = WebSockets.emplace_back(std::make_shared<FakeWebSocketLink>());
    link->Address = url.ToString();
    return link;
}

std::shared_ptr<TcpLink> FakeSocketBackend::OpenTcp(const std::string& host, int port) {
    const auto& link = TcpConnections.emplace_back(std::make_shared<FakeTcpLink>());
    link->Host = host;
    link->Port = port;
    return link;
}

} // namespace qv::platform
