/*
 * Opens a link for an acceptable address and turns what the link delivers into events. Each Poll
 * reports a refused address, or else passes the arrivals to Receive and then lets KeepTime fail a
 * silent connection or send a ping. Every ending goes through Disconnect, which gives up the link.
 */
#include "platform/net/WebSocket.h"

#include <utility>

namespace qv::platform {

WebSocket::WebSocket(std::string_view url) {
    const auto address = Url::Parse(url);
    // The refusal waits for the first Poll, since no handler can be attached while the constructor
    // runs.
    _refusal = RefusalOf(address);
    if (_refusal.empty())
        _link = Service<SocketBackend>().OpenWebSocket(*address);
}

bool WebSocket::Send(std::string text) {
    if (_open)
        _link->Send(std::move(text));
    return _open;
}

void WebSocket::Close() {
    Opened.Clear();
    MessageReceived.Clear();
    Closed.Clear();
    Failed.Clear();
    Disconnect();
}

void WebSocket::Poll() {
    // Taking the text out leaves it empty, so `Failed` is raised only once.
    if (!_refusal.empty())
        return Fail({std::exchange(_refusal, {})});
    if (!_link)
        return;
    // What has arrived counts before the clock does, however long the last frame took.
    const Ref<WebSocket> self = this;
    // A handler may close or destroy this socket. Either way the remaining arrivals are dropped,
    // and after destruction no member may be touched.
    for (const auto& arrival : _link->Poll()) {
        Receive(arrival);
        if (!self || !_link)
            return;
    }
    KeepTime();
}

void WebSocket::Receive(const WebSocketLink::Arrival& arrival) {
    _silence.Restart();
    if (std::holds_alternative<WebSocketLink::Opened>(arrival)) {
        _open = true;
        _ping.Restart();
        Opened.Raise();
    } else if (const auto* text = std::get_if<std::string>(&arrival)) {
        MessageReceived.Raise(*text);
    } else if (const auto* close = std::get_if<WebSocketClose>(&arrival)) {
        Disconnect();
        Closed.Raise(*close);
    } else if (const auto* error = std::get_if<WebSocketError>(&arrival)) {
        Fail(*error);
    }
}

void WebSocket::KeepTime() {
    if (_silence.HasReached(_open ? SilenceLimit : ConnectTimeout))
        return Fail({_open ? "the server has gone silent" : "connecting timed out"});
    if (_open && _ping.HasReached(PingInterval)) {
        _ping.Restart();
        _link->Ping();
    }
}

void WebSocket::Fail(const WebSocketError& error) {
    // Disconnecting comes first, so that a handler already finds `IsOpen` false and nothing here
    // touches the object after the event.
    Disconnect();
    Failed.Raise(error);
}

void WebSocket::Disconnect() {
    _open = false;
    auto link = std::exchange(_link, nullptr);
    // Without an engine or its `Connections` the link is let go here, which ends the connection at
    // once.
    if (Connections* connections = link && Engine::Exists() ? Engine::Current().Find<Connections>() : nullptr)
        connections->Retire(std::move(link));
}

} // namespace qv::platform
