#pragma once

#include "core/managers/Manager.h"
#include "core/records/QSession.h"
#include "core/records/json/JsonNode.h"
#include "core/services/ConnectionState.h"
#include "platform/base/Event.h"
#include "platform/net/WebSocket.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace qv {

// The one websocket to the back end, shared by every channel: frames out, parsed frames in, the heartbeat, and a new
// connection 0.5 s after every close or error.
class WsWrapper : public Manager, public ConnectionState {
public:
    static constexpr std::size_t MaxFrameBytes = 1 << 20; // A larger received frame is dropped.
    static constexpr double HeartbeatInterval = 10;
    static constexpr double ReconnectDelay = 0.5;
    static constexpr double OpenedDelay = 0.1;
    static constexpr const char* Heartbeat = R"({"topic":"phoenix","event":"heartbeat","payload":{},"ref":"999"})";

    // It connects after the sign-in.
    void Init(const ManagerArgs& = {}) override {}

    void SetSession(const QSession& session);
    bool HasSession() const { return _haveSession; }

    bool IsConnectionOpen() const override;

    // Replaces the current connection, if any, without a close event.
    void Connect();
    // Drops the connection; no new one follows, not even one that a close or an error had scheduled.
    void Disconnect();

    // Dropped unless the connection is open.
    void Send(const std::string& msg);

    platform::Event<const JsonNode&> MessageReceived;
    platform::Event<> ConnectionOpened;
    platform::Event<> ConnectionClosed;
    platform::Event<> ConnectionBroken;

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;
    void OnDestroy() override;

private:
    void SendHeartbeat();
    void RaiseConnectionOpened();

    void OnOpen();
    void OnMessage(const std::string& text);
    void OnClose(const platform::WebSocketClose& close);
    void OnError(const platform::WebSocketError& error);

    // Detaches and closes the socket; no event follows.
    void Drop();

    QSession _session;
    bool _haveSession = false;
    platform::Transient<std::unique_ptr<platform::WebSocket>> _webSocket;
};

} // namespace qv
