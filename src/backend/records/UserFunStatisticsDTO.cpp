/*
 * Copies a statistics node into the record's fields and keeps the node as well.
 */
#include "backend/records/UserFunStatisticsDTO.h"

namespace qv {

// Returns true whatever the node holds; the "0" matches the field's own default.
bool UserFunStatisticsDTO::Parse(const JsonNode& node) {
    _node = node;
    UserId = node.Text("user_id", "0");
    RatingMax = node.Int("rating");
    ChipsMax = node.Int("chips");
    LeagueMax = static_cast<QLeague>(node.Int("league_max"));
    DivisionMax = node.Int("division_max");
    GamesCount = node.Int("games_count");
    WinsCount = node.Int("wins_count");
    WinStreakMax = node.Int("win_streak_max");
    return true;
}

} // namespace qv
