/*
 * Maps a seat to its column relative to the game leader, checks the result for use as an index,
 * and gives a dash for zero.
 */
#include "gameend/scorelist/ScoreColumns.h"

#include "platform/base/Log.h"
#include "platform/text/Format.h"

namespace qv {

int ScoreColumns::ReOrder(int order, int gameLeader) {
    // With leader 2, seat 3 gives 1, seat 1 gives -1 + 3 = 2 and the leader itself 0 + 3 = 3.
    const int d = order - gameLeader;
    if (d <= 0)
        return d + 3;
    return d <= 3 ? d : d - 3;
}

std::optional<int> ScoreColumns::IndexOf(int seat, int gameLeader) {
    const auto valid = [](int value) { return value >= 1 && value <= Count; };
    const int column = ReOrder(seat, gameLeader);
    // The inputs are checked too, as a bad seat can land in range: seat 5 with leader 1 gives 4 -
    // 3 = 1.
    if (valid(seat) && valid(gameLeader) && valid(column))
        return column - 1;
    platform::Log::Warning(
        platform::Format("ScoreList: seat {0} with game leader {1} has no column; skipped", seat, gameLeader));
    return std::nullopt;
}

std::string ScoreColumns::DashIfZero(int value) {
    return value == 0 ? "—" : std::to_string(value);
}

} // namespace qv
