/*
 * Flattens the score lines into records for the virtual list, keeping their order.
 */
#include "gameend/scorelist/ScoreListScrollerAlt.h"

namespace qv {

void ScoreListScrollerAlt::LoadData(const ScoreList& scoreList, int gameLeader) {
    _data.clear();
    TakeList();
    _data.reserve(scoreList.List().size());
    for (const ScoreLine& line : scoreList.List()) {
        _data.push_back({.Type = std::string(ScoreRowAltData::Normal), .ScoreLine = line, .GameLeader = gameLeader});
        for (const int seat : AllSeats) {
            const std::string& reason = line.ScorePoints[seat].Reason;
            const bool goldFail = reason == ScoreReason::GoldFail;
            if (goldFail || reason == ScoreReason::AutoFall555 || reason == ScoreReason::AutoFall555Negative) {
                // The cells compare Type with the ScoreRowAltData constants, so the reason strings
                // must equal them or the row stays blank. Position -1 goes with a failure row,
                // which fills all columns; a fall marks one seat.
                _data.push_back({.Type = reason, .Position = goldFail ? -1 : seat, .GameLeader = gameLeader});
                break;
            }
        }
    }
}

} // namespace qv
