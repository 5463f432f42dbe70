#pragma once

#include "platform/net/Url.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace qv::platform {

struct WebSocketClose {
    int Code = 0;
    std::string Reason;
};

struct WebSocketError {
    std::string Description;

    // The HTTP answer to an upgrade that failed; -1 and empty for every other error.
    int StatusCode = -1;
    std::string StatusMessage;
};

// A backend's side of one websocket. Letting go of it ends the connection at once.
class WebSocketLink {
public:
    struct Opened {};
    struct SignOfLife {}; // A frame that completes no text message.
    using Arrival = std::variant<Opened, SignOfLife, std::string, WebSocketClose, WebSocketError>;

    virtual ~WebSocketLink() = default;

    // Does the work that needs no waiting and returns what has arrived.
    virtual std::vector<Arrival> Poll() = 0;

    virtual void Send(std::string text) = 0;
    virtual void Ping() = 0;

    // Says goodbye, after everything sent before. That takes further polls, until `IsFinished`.
    virtual void Close() = 0;
    virtual bool IsFinished() const = 0;
};

// A backend's side of one TCP connection. Letting go of it ends the connection at once.
class TcpLink {
public:
    virtual ~TcpLink() = default;

    virtual void Poll() = 0;
    virtual void Write(std::string bytes) = 0;

    bool Connected = false;
    std::string Received; // Whoever reads takes the bytes out.
    bool Ended = false;   // The peer has closed the connection.
    std::string Error;
};

// What `WebSocket` and `TcpClient` run on.
class SocketBackend {
public:
    static std::unique_ptr<SocketBackend> CreateDefault();
    virtual ~SocketBackend() = default;

    virtual std::shared_ptr<WebSocketLink> OpenWebSocket(const Url& url) = 0;
    virtual std::shared_ptr<TcpLink> OpenTcp(const std::string& host, int port) = 0;
};

} // namespace qv::platform
