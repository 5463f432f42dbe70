#pragma once

#include "backend/records/RoomInfo.h"
#include "core/records/DTO.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The answer of the free-room list calls.
class RoomListDTO : public DTO {
public:
    explicit RoomListDTO(std::string_view text) { RoomListDTO::Parse(text); }

    bool Parse(std::string_view value) override;
    using DTO::Parse;

    std::string UserId;
    std::vector<RoomInfo> Rooms; // Without those the user is in.
    std::vector<RoomInfo> MemberRooms;
    std::vector<RoomInfo> MemberGames;
};

} // namespace qv
