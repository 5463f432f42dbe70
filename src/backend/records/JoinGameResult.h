#pragma once

#include "core/records/DTO.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The answer of joining a rating game or creating a free room.
class JoinGameResult : private DTO {
public:
    explicit JoinGameResult(std::string_view text);

    using DTO::ToString;

    std::string Server; // "auto_room", or "gameplay" when `RoomId` is a running game.
    std::string RoomId;
    std::vector<std::string> Players; // Shuffled when there are three or more.
};

} // namespace qv
