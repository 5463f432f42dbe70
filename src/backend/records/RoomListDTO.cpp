/*
 * Reads the answer of a free-room list call and drops the rooms the user already belongs to from
 * the free ones.
 */
#include "backend/records/RoomListDTO.h"

namespace qv {

bool RoomListDTO::Parse(std::string_view value) {
    const JsonNode node = JsonNode::Parse(value);
    if (!node.IsObject())
        return false;
    _node = node;
    UserId = node.Text("user_id");
    Rooms = node.List<RoomInfo>("rooms");
    // Must come after `UserId` is read, as the filter compares against it.
    std::erase_if(Rooms, [this](const RoomInfo& room) { return room.IsMember(UserId); });
    MemberRooms = node.List<RoomInfo>("member_rooms");
    MemberGames = node.List<RoomInfo>("member_games");
    return true;
}

} // namespace qv
