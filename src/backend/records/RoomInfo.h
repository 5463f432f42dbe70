#pragma once

#include "core/records/UserItem.h"
#include "core/records/json/JsonNode.h"
#include "engine/model/GameRules.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv {

// One free room in a room list.
class RoomInfo {
public:
    explicit RoomInfo(const JsonNode& node);

    bool IsMember(std::string_view userId) const;
    std::string ToString() const;

    std::string Server; // "gameplay" once the room's game runs; `RoomId` is then the game's id.
    std::string RoomId;
    int ChipsBet;
    int GameState;
    std::string RoomName;
    std::string RoomOwner;
    bool Passcode;
    qv::GameRules GameRules;
    std::vector<UserItem> Players;

private:
    JsonNode _node;
};

} // namespace qv
