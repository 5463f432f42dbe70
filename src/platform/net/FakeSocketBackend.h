#pragma once

#include "platform/net/SocketBackend.h"

#include <utility>

namespace qv::platform {

// The test plays the server: it adds to `Incoming` and reads `Sent`.
struct FakeWebSocketLink : WebSocketLink {
    std::string Address;
    std::vector<Arrival> Incoming;
    std::vector<std::string> Sent;
    int Pings = 0;
    bool AnswersPings = true;
    bool Closed = false;

    std::vector<Arrival> Poll() override { return std::exchange(Incoming, {}); }
    void Send(std::string text) override { Sent.push_back(std::move(text)); }
    void Ping() override;
    void Close() override { Closed = true; }
    bool IsFinished() const override { return Closed; }
};

// The test plays the server by setting the link's state.
struct FakeTcpLink : TcpLink {
    std::string Host;
    int Port = 0;
    std::string Written;

    void Poll() override {}
    void Write(std::string bytes) override { Written += bytes; }
};

// The headless backend: it opens no socket, and a connection stays pending until a test moves it on.
class FakeSocketBackend : public SocketBackend {
public:
    using Interface = SocketBackend;

    // Every connection so far, oldest first.
    std::vector<std::shared_ptr<FakeWebSocketLink>> WebSockets;
    std::vector<std::shared_ptr<FakeTcpLink>> TcpConnections;

    std::shared_ptr<WebSocketLink> OpenWebSocket(const Url& url) override;
    std::shared_ptr<TcpLink> OpenTcp(const std::string& host, int port) override;
};

} // namespace qv::platform
