#pragma once

#include "core/records/json/JsonNode.h"
#include "core/records/profile/UserRating.h"

#include <string>
#include <vector>

namespace qv {

// The payload of a command on an automatic room's topic.
struct RoomDTO {
    explicit RoomDTO(const JsonNode& node);

    std::string Id;
    int TableSize;
    int CoinsBet;
    int ChipsBet;
    int Rules; // The game type.
    bool Short;
    std::string RoomOwner;
    int GameState;                   // 1 once the game has been created.
    std::vector<UserRating> Players; // In the reverse of the order they came in.
    int SearchMin;
    int SearchMax;
    std::string CreatedGameId;
    std::string CommandType;
};

} // namespace qv
