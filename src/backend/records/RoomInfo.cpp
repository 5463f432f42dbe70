/*
 * Reads a room's description from a JSON node and keeps that node for ToString.
 */
#include "backend/records/RoomInfo.h"

#include <algorithm>

namespace qv {

RoomInfo::RoomInfo(const JsonNode& node)
    : Server(node.Text("server")), RoomId(node.Text("id")), ChipsBet(node.Int("chips_bet")),
      GameState(node.Int("gamestate")), RoomName(node.Text("roomname")), RoomOwner(node.Text("room_owner")),
      Passcode(node.Flag("passcode")), Players(node.List<UserItem>("players")), _node(node) {
    // The rules are optional: without them GameRules keeps its initial state.
    if (const JsonNode rules = node["rules"])
        GameRules = qv::GameRules(rules);
}

// Compares ids exactly, one player after another; a room without players has no members.
bool RoomInfo::IsMember(std::string_view userId) const {
    return std::ranges::find(Players, userId, &UserItem::Id) != Players.end();
}

std::string RoomInfo::ToString() const {
    return _node ? CompactJson(_node.Value()) : "null";
}

} // namespace qv
