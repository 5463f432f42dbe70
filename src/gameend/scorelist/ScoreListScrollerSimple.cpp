/*
 * Flattens the score lines into records, a failure record directly after its line.
 */
#include "gameend/scorelist/ScoreListScrollerSimple.h"

namespace qv {

void ScoreListScrollerSimple::LoadData(const ScoreList& scoreList, int gameLeader) {
    _data.clear();
    TakeList();
    _data.reserve(scoreList.List().size());
    for (const ScoreLine& line : scoreList.List()) {
        _data.push_back({std::string(ScoreRowSimpleData::Normal), line, gameLeader});
        for (const int seat : AllSeats)
            if (line.ScorePoints[seat].Reason == ScoreReason::GoldFail) {
                _data.push_back({std::string(ScoreRowSimpleData::GoldFail), std::nullopt, gameLeader});
                // One failure row fills all three columns, so further seats with the same reason
                // must not add another.
                break;
            }
    }
}

} // namespace qv
