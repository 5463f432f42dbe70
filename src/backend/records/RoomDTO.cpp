/*
 * Copies a room command's fields out of its JSON node, then turns the player list round.
 */
#include "backend/records/RoomDTO.h"

#include <algorithm>

namespace qv {

RoomDTO::RoomDTO(const JsonNode& node)
    : Id(node.Text("id")), TableSize(node.Int("table_size")), CoinsBet(node.Int("coins_bet")),
      ChipsBet(node.Int("chips_bet")), Rules(node.Int("gametype")), Short(node.Int("short") > 0),
      RoomOwner(node.Text("room_owner")), GameState(node.Int("gamestate")), Players(node.List<UserRating>("players")),
      SearchMin(node.Int("search_min")), SearchMax(node.Int("search_max")), CreatedGameId(node.Text("created_game_id")),
      CommandType(node.Text("type")) {
    // Players sent as A, B, C are kept as C, B, A, so an index here does not match the payload's.
    std::ranges::reverse(Players);
}

} // namespace qv
