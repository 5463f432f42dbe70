/*
 * Drives a stay in a custom room over the shared websocket. `Join` remembers the room id and
 * passcode, the requests go to that room's topic as long as an id is held, and `Leave` or
 * `Terminame` drops it. Frames of the topic pass through `ChannelReply::ReadRoomFrame` to the
 * command, join result or error handler, which raise the events shared through `Lists`.
 */
#include "backend/socket/CustomRoomChannel.h"

#include "backend/socket/ChannelReply.h"
#include "backend/socket/ChannelSocket.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"

namespace qv {

using namespace platform;

CustomRoomChannel::Events& CustomRoomChannel::Lists() {
    return Service<Events>();
}

void CustomRoomChannel::Start() {
    BecomeInstance(Instance, *this);
}

void CustomRoomChannel::OnEnable() {
    ListenToSocket(*this);
}

// Stops the frames but keeps the room id, so once enabled again the channel heeds the same topic.
void CustomRoomChannel::OnDisable() {
    StopListeningToSocket(*this);
}

// The payload's key depends on the request: "passcode" for a join, "subject_id" for a kick,
// "message" for the others. `_roomId` must be set, as the topic is made from it.
void CustomRoomChannel::Send(std::string_view event, std::string_view key, std::string_view value) const {
    if (WsWrapper* socket = ChannelSocket())
        socket->Send(ChannelReply::Frame("custom_room:" + *_roomId, event, {{key, value}}));
}

void CustomRoomChannel::Join(const std::optional<std::string>& roomId, const std::optional<std::string>& passcode) {
    // A passcode without a value stops the join, while an empty one is let through and sent.
    if (!passcode || !roomId || roomId->empty())
        return;
    Log::Info("CustomRoomChannel Join roomId: " + *roomId);
    // Set before the send, which reads it. An earlier room is replaced without a leave message.
    _roomId = roomId;
    _passCode = passcode;
    Send("phx_join", "passcode", *_passCode);
}

void CustomRoomChannel::UpdateRoom() {
    if (HasRoom())
        Send("custom_room:update_room", "message", "aloha");
}

void CustomRoomChannel::Confirm() {
    if (HasRoom())
        Send("custom_room:confirm", "message", "aloha");
}

void CustomRoomChannel::KickPlayer(const std::string& subjectId) {
    if (HasRoom())
        Send("custom_room:kick", "subject_id", subjectId);
}

void CustomRoomChannel::CloseRoom() {
    if (HasRoom())
        Send("custom_room:close_room", "message", "bye");
}

void CustomRoomChannel::DebugStartRoom() {
    if (HasRoom())
        Send("custom_room:debug_start", "message", "start");
}

void CustomRoomChannel::Leave() {
    if (!HasRoom())
        return;
    Send("custom_room:leave", "message", "bye");
    // Cleared only after the send, which needs it for the topic. `_passCode` stays until the next
    // `Join` overwrites it.
    _roomId.reset();
}

// Forgets the room without sending anything. Its later frames are ignored, and a new connection
// doesn't join it again.
void CustomRoomChannel::Terminame() {
    _roomId.reset();
}

void CustomRoomChannel::OnConnectionOpened() {
    // Joins again with the stored passcode. The copies keep `Join` from assigning the members from
    // references to themselves.
    if (HasRoom())
        Join(std::optional<std::string>(_roomId), std::optional<std::string>(_passCode));
}

void CustomRoomChannel::OnReceivedMessage(const JsonNode& frame) {
    if (!HasRoom())
        return;
    ChannelReply::ReadRoomFrame(frame, "custom_room:" + *_roomId,
                                {.Command = [this](const JsonNode& command) { OnCommandReceived(command); },
                                 .JoinResult = [this](const JsonNode& result) { OnJoinResultReceived(result); },
                                 .Error = [this](const JsonNode& error) { OnError(error); }});
}

void CustomRoomChannel::OnCommandReceived(const JsonNode& command) {
    const GameCommand room(command);
    // Comes before the lookup, so a command whose type has no event is logged too.
    Log::Info("CustomRoomChannel " + room.CommandType + ":\n" + room.ToString(""));
    using List = Event<const GameCommand&> Events::*;
    // "player_disconnect", "confirm" and "player_left" share `UpdateState`; its listeners can tell
    // them apart by `CommandType`. A type not listed raises nothing.
    static constexpr std::pair<std::string_view, List> Commands[] = {
        {"player_joined", &Events::PlayerJoined},  {"update_room", &Events::UpdateRoomReceived},
        {"player_kick", &Events::PlayerKick},      {"player_disconnect", &Events::UpdateState},
        {"confirm", &Events::UpdateState},         {"player_left", &Events::UpdateState},
        {"game_start", &Events::GameStart},        {"stop_game", &Events::GameStop},
    };
    for (const auto& [type, list] : Commands)
        if (room.CommandType == type)
            return (Lists().*list).Raise(room);
}

void CustomRoomChannel::OnJoinResultReceived(const JsonNode& result) {
    Lists().JoinResult.Raise(JoinResultDTO(result));
}

void CustomRoomChannel::OnError(const JsonNode& error) {
    Lists().Error.Raise(ErrorDTO(error));
}

} // namespace qv
