#pragma once

#include "platform/net/Connection.h"

#include <string>
#include <string_view>

namespace qv::platform {

// One connection that carries text messages. It begins to open when it is made; its events are raised on later
// frames. After `Closed` or `Failed` it is over, and nothing else is raised.
class WebSocket final : public Connection {
public:
    // Seconds.
    double ConnectTimeout = 10;
    double PingInterval = 1;
    double SilenceLimit = 3; // Without any frame, pongs included, before the connection fails.

    Event<> Opened;
    Event<const std::string&> MessageReceived;
    Event<const WebSocketClose&> Closed; // By the peer.
    Event<const WebSocketError&> Failed;

    // Takes ws and wss addresses, and http and https in their place.
    explicit WebSocket(std::string_view url);
    ~WebSocket() override { Close(); }

    bool IsOpen() const { return _open; }

    // False, and the text is dropped, unless the connection is open.
    bool Send(std::string text);

    // Detaches every handler and closes; no event follows. What was sent before still goes out.
    void Close();

private:
    void Poll() override;
    void Receive(const WebSocketLink::Arrival& arrival);
    void KeepTime();
    void Fail(const WebSocketError& error);
    void Disconnect();

    std::shared_ptr<WebSocketLink> _link;
    std::string _refusal;
    bool _open = false;
    NetworkTimer _silence; // Also while connecting.
    NetworkTimer _ping;
};

} // namespace qv::platform
