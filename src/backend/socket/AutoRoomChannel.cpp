/*
 * Talks to one automatic room over the shared websocket. `Join` stores the room id that the later
 * requests need and that received frames are matched against; without one, both are dropped.
 * `ChannelReply::ReadRoomFrame` passes a matching frame to one of three handlers, which raise the
 * shared events.
 */
#include "backend/socket/AutoRoomChannel.h"

#include "backend/socket/ChannelReply.h"
#include "backend/socket/ChannelSocket.h"
#include "platform/scene/GameObject.h"

namespace qv {

using namespace platform;

AutoRoomChannel::Events& AutoRoomChannel::Lists() {
    return Service<Events>();
}

void AutoRoomChannel::Start() {
    BecomeInstance(Instance, *this);
}

void AutoRoomChannel::OnEnable() {
    ListenToSocket(*this);
}

void AutoRoomChannel::OnDisable() {
    StopListeningToSocket(*this);
}

// Dereferences `_roomId`, so callers make sure it is set. Without a socket the message is dropped,
// not queued.
void AutoRoomChannel::Send(std::string_view event, std::string_view message) const {
    if (WsWrapper* socket = ChannelSocket())
        socket->Send(ChannelReply::Frame("auto_room:" + *_roomId, event, {{"message", message}}));
}

void AutoRoomChannel::Join(const std::string& roomId) {
    if (HasRoom())
        Leave();
    _roomId = roomId;
    Send("phx_join", "hello");
}

void AutoRoomChannel::GetUpdateRoom() {
    if (HasRoom())
        Send("auto_room:update_room", "aloha");
}

void AutoRoomChannel::Leave() {
    if (!HasRoom())
        return;
    // Sent before the reset, because `Send` builds the topic from `_roomId`.
    Send("auto_room:leave", "bye");
    _roomId.reset();
}

void AutoRoomChannel::OnConnectionOpened() {
    // Joins the room again on the new connection. The copy is needed: `Join` first calls `Leave`,
    // which resets `_roomId`, and a reference to its text would dangle.
    if (HasRoom())
        Join(std::string(*_roomId));
}

void AutoRoomChannel::OnReceivedMessage(const JsonNode& frame) {
    if (!HasRoom())
        return;
    ChannelReply::ReadRoomFrame(frame, "auto_room:" + *_roomId,
                                {.Command = [this](const JsonNode& command) { OnCommandReceived(command); },
                                 .JoinResult = [this](const JsonNode& result) { OnJoinResultReceived(result); },
                                 .Error = [this](const JsonNode& error) { OnError(error); }});
}

void AutoRoomChannel::OnCommandReceived(const JsonNode& command) {
    const RoomDTO room(command);
    using List = Event<const RoomDTO&> Events::*;
    // Pairs a command type with the event to raise, so "stop_room" raises `RoomStop`. A type not
    // listed raises nothing.
    static constexpr std::pair<std::string_view, List> Commands[] = {
        {"player_joined", &Events::PlayerJoined}, {"player_left", &Events::PlayerLeft},
        {"game_start", &Events::GameStart},       {"stop_room", &Events::RoomStop},
        {"update_room", &Events::UpdateRoom},
    };
    for (const auto& [type, list] : Commands)
        if (room.CommandType == type)
            return (Lists().*list).Raise(room);
}

void AutoRoomChannel::OnJoinResultReceived(const JsonNode& result) {
    Lists().JoinResult.Raise(JoinResultDTO(result));
}

void AutoRoomChannel::OnError(const JsonNode& error) {
    Lists().Error.Raise(ErrorDTO(error));
}

} // namespace qv
