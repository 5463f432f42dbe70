#pragma once

#include "backend/records/JoinResultDTO.h"
#include "core/records/ErrorDTO.h"
#include "core/records/json/JsonNode.h"
#include "engine/model/GameCommand.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"

#include <optional>
#include <string>

namespace qv {

// One free room, "custom_room:" + its id, joined with its passcode: the room's operations and its commands.
class CustomRoomChannel : public platform::Component {
public:
    static inline platform::Ref<CustomRoomChannel> Instance;

    // Outlive the component; subscribers remove themselves.
    struct Events {
        platform::Event<const GameCommand&> PlayerJoined;
        platform::Event<const GameCommand&> UpdateRoomReceived;
        platform::Event<const GameCommand&> PlayerKick;
        platform::Event<const GameCommand&> UpdateState;
        platform::Event<const GameCommand&> GameStart;
        platform::Event<const GameCommand&> GameStop;
        platform::Event<const JoinResultDTO&> JoinResult;
        platform::Event<const ErrorDTO&> Error;
    };
    static Events& Lists();

    // Nothing without a passcode (an empty one will do) or without a room id.
    void Join(const std::optional<std::string>& roomId, const std::optional<std::string>& passcode);
    void UpdateRoom();
    void Confirm();
    void KickPlayer(const std::string& subjectId);
    void CloseRoom();
    void DebugStartRoom();
    // Forgets the room, not the passcode.
    void Leave();
    // Forgets the room without a word to the server.
    void Terminame();

    void OnReceivedMessage(const JsonNode& frame);
    void OnConnectionOpened();
    void OnCommandReceived(const JsonNode& command);
    void OnJoinResultReceived(const JsonNode& result);
    void OnError(const JsonNode& error);

    const std::optional<std::string>& RoomId() const { return _roomId; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool HasRoom() const { return _roomId && !_roomId->empty(); }
    void Send(std::string_view event, std::string_view key, std::string_view value) const;

    std::optional<std::string> _roomId;
    std::optional<std::string> _passCode;
};

} // namespace qv
