/*
 * Declares the component for one automatic room and the events it raises. It hears the socket
 * while enabled, but heeds only frames of the room chosen by `Join`, until `Leave` clears it.
 * Subscribers attach to `Lists()`, which needs no instance.
 */
#pragma once

#include "backend/records/JoinResultDTO.h"
#include "backend/records/RoomDTO.h"
#include "core/records/ErrorDTO.h"
#include "core/records/json/JsonNode.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"

#include <optional>
#include <string>

namespace qv {

// One automatic room, "auto_room:" + its id: join, state, leave, and what the room pushes.
class AutoRoomChannel : public platform::Component {
public:
    // Set in `Start`. While it lives, another component that starts destroys its own object.
    static inline platform::Ref<AutoRoomChannel> Instance;

    // Outlive the component; subscribers remove themselves.
    struct Events {
        platform::Event<const JoinResultDTO&> JoinResult;
        platform::Event<const ErrorDTO&> Error;
        platform::Event<const RoomDTO&> PlayerJoined;
        platform::Event<const RoomDTO&> PlayerLeft;
        platform::Event<const RoomDTO&> RoomStop;
        platform::Event<const RoomDTO&> UpdateRoom;
        platform::Event<const RoomDTO&> GameStart;
    };
    static Events& Lists();

    // Leaves a room joined before.
    void Join(const std::string& roomId);
    // Does nothing without a room. An "update_room" command from the room raises `UpdateRoom`.
    void GetUpdateRoom();
    // Does nothing without a room, so a second call sends no second message.
    void Leave();

    // The `Rise` methods raise an event directly, without a frame from the socket.
    void RisePlayerJoined(const RoomDTO& room) { Lists().PlayerJoined.Raise(room); }
    void RisePlayerLeft(const RoomDTO& room) { Lists().PlayerLeft.Raise(room); }
    void RiseGameStart(const RoomDTO& room) { Lists().GameStart.Raise(room); }
    void RiseRoomStop(const RoomDTO& room) { Lists().RoomStop.Raise(room); }
    void RiseUpdateRoom(const RoomDTO& room) { Lists().UpdateRoom.Raise(room); }

    void OnReceivedMessage(const JsonNode& frame);
    void OnConnectionOpened();
    void OnCommandReceived(const JsonNode& command);
    void OnJoinResultReceived(const JsonNode& result);
    void OnError(const JsonNode& error);

    // Holds no value before the first `Join` and after `Leave`.
    const std::optional<std::string>& RoomId() const { return _roomId; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // An empty id counts as no room.
    bool HasRoom() const { return _roomId && !_roomId->empty(); }
    void Send(std::string_view event, std::string_view message) const;

    std::optional<std::string> _roomId;
};

} // namespace qv
