/*
 * Keeps one websocket alive and passes its frames on. Connect builds the socket and starts the
 * heartbeat, OnOpen announces it after a delay, OnMessage checks, parses and raises what comes in,
 * and OnClose and OnError both drop the socket, tell the listeners and schedule Connect again.
 * Timed calls go by method name, so a name given to Invoke must also be registered in
 * DeclareMethods. SetSession has to come before Connect, which builds the address from the stored
 * session.
 */
#include "backend/socket/WsWrapper.h"

#include "backend/hosts/HostService.h"
#include "core/debug/QDebug.h"
#include "core/managers/Managers.h"
#include "core/records/json/JsonWriter.h"
#include "platform/base/Log.h"
#include "platform/net/WebSocket.h"
#include "platform/text/Format.h"

namespace qv {

using namespace platform;

namespace {

constexpr std::string_view EmptyOkReply = R"("payload":{"status":"ok","response":{}})";
constexpr std::string_view TokenMember = "&access_token=";

} // namespace

void WsWrapper::SetSession(const QSession& session) {
    _session = session;
    _haveSession = true;
}

bool WsWrapper::IsConnectionOpen() const {
    return *_webSocket && (*_webSocket)->IsOpen();
}

void WsWrapper::Connect() {
    Log::Info("Connect");
    Drop();
    // A call already scheduled by a close or an error would otherwise replace the new socket up to
    // 0.5 s later.
    CancelInvoke("Connect");
    Managers* registry = Managers::Existing();
    HostService* hosts = registry ? registry->Host() : nullptr;
    const std::string address = (hosts ? hosts->Host() : std::string()) + "/socket/websocket?user_id=" +
                                _session.UserId;
    QDebug::Log("WebSocketController. Try connect to websocket: " + address);

    // The token is joined on only here, so the address logged above does not hold it.
    auto socket = std::make_unique<WebSocket>(address + std::string(TokenMember) + _session.AccessToken);
    socket->PingInterval = 1;
    socket->SilenceLimit = 3;
    socket->Opened.Subscribe(this, &WsWrapper::OnOpen);
    socket->MessageReceived.Subscribe(this, &WsWrapper::OnMessage);
    socket->Closed.Subscribe(this, &WsWrapper::OnClose);
    socket->Failed.Subscribe(this, &WsWrapper::OnError);
    _webSocket = std::move(socket);

    // Keeps to one repeating call. The first heartbeat is due 10 s after Connect, and Send drops
    // it if the socket is not open by then.
    CancelInvoke("SendHeartbeat");
    InvokeRepeating("SendHeartbeat", static_cast<float>(HeartbeatInterval), static_cast<float>(HeartbeatInterval));
}

void WsWrapper::Disconnect() {
    Drop();
    CancelInvoke("Connect");
}

void WsWrapper::Send(const std::string& msg) {
    if (!IsConnectionOpen())
        return;
    // Any message containing the word heartbeat stays out of the log. What is sent is msg itself,
    // not the indented copy.
    if (QDebug::IsWritelogEnabled() && msg.find("heartbeat") == std::string::npos) {
        const JsonNode frame = JsonNode::Parse(msg);
        const std::string text = IndentedJson(frame.Value());
        QDebug::Log("WebSocketController. Sended message: \n" + text);
        QDebug::AddGameMessage(text, "OUT");
    }
    (*_webSocket)->Send(msg);
}

void WsWrapper::SendHeartbeat() {
    Send(Heartbeat);
}

void WsWrapper::RaiseConnectionOpened() {
    ConnectionOpened.Raise();
}

void WsWrapper::OnOpen() {
    Log::Info("OnOpenWS"); // An open socket is no fault.
    Invoke("RaiseConnectionOpened", static_cast<float>(OpenedDelay));
}

void WsWrapper::OnMessage(const std::string& text) {
    // The limit is 1048576 bytes, and a frame of just that size still passes. Testing it first
    // spares the parsing of an oversized frame.
    if (text.size() > MaxFrameBytes) {
        Log::Warning("WebSocketController. Dropped a received frame of " + std::to_string(text.size()) + " bytes");
        return;
    }
    const JsonNode frame = JsonNode::Parse(text);
    if (!frame) {
        Log::Warning("WebSocketController. Dropped a received frame that is no JSON");
        return;
    }
    // Plain ok replies with an empty response are kept out of the log but are still raised.
    if (QDebug::IsWritelogEnabled() && text.find(EmptyOkReply) == std::string::npos) {
        const std::string indented = IndentedJson(frame.Value());
        QDebug::Log("WebSocketController. Received message: \n" + indented);
        QDebug::AddGameMessage(indented, "IN");
    }
    MessageReceived.Raise(frame);
}

void WsWrapper::OnClose(const WebSocketClose& close) {
    Log::Error(Format("WebSocketController. OnClosed code {0}, msg: {1}", close.Code,
                      close.Reason.empty() ? std::string("null") : close.Reason));
    // The socket goes before the listeners are told, so they find the connection closed.
    Drop();
    ConnectionClosed.Raise();
    Invoke("Connect", static_cast<float>(ReconnectDelay));
}

void WsWrapper::OnError(const WebSocketError& error) {
    std::string text;
    // With a status code of -1 the logged text stays empty.
    if (error.StatusCode != -1)
        text = Format("Status Code from Server: {0} and Message: {1}", error.StatusCode, error.StatusMessage);
    Log::Error("OnErrorWS errorMsg " + text);
    Drop();
    ConnectionBroken.Raise();
    Invoke("Connect", static_cast<float>(ReconnectDelay));
}

// An opening that has not been announced yet is not announced for a socket that is gone.
void WsWrapper::Drop() {
    if (!*_webSocket)
        return;
    CancelInvoke("SendHeartbeat");
    CancelInvoke("RaiseConnectionOpened");
    // Moved out first, so _webSocket is already null while Close runs; the local owner destroys
    // the socket on return.
    std::unique_ptr<WebSocket> socket = std::move(*_webSocket);
    socket->Close();
}

void WsWrapper::OnDestroy() {
    Drop();
}

void WsWrapper::DeclareMethods(MethodTable& methods) const {
    Manager::DeclareMethods(methods);
    methods.Add("Connect", &WsWrapper::Connect);
    methods.Add("SendHeartbeat", &WsWrapper::SendHeartbeat);
    methods.Add("RaiseConnectionOpened", &WsWrapper::RaiseConnectionOpened);
}

} // namespace qv
