/*
 * Filters and flattens the score lines into records and marks the last complete one for its own
 * look.
 */
#include "gameend/scorelist/ScoreListScrollerStandard.h"

#include <algorithm>

namespace qv {

void ScoreListScrollerStandard::LoadData(const ScoreList& scoreList, int gameLeader) {
    _data.clear();
    TakeList();
    const auto& lines = scoreList.List();
    // Counted beforehand because IsLastLine needs the total: with 3 complete lines, ++i equals 3
    // only on the third. Failure rows don't advance i and never carry the flag.
    const auto complete = std::ranges::count_if(lines, [](const ScoreLine& line) { return line.Complete; });
    _data.reserve(complete + 1);
    int i = 0;
    for (const ScoreLine& line : lines) {
        if (!line.Complete)
            continue;
        _data.push_back({.ScoreLine = line,
                         .Type = std::string(ScoreRowStandardData::Normal),
                         .GameLeader = gameLeader,
                         .IsLastLine = ++i == complete});
        for (const int seat : AllSeats)
            if (line.ScorePoints[seat].Reason == ScoreReason::GoldFail) {
                _data.push_back({.Type = std::string(ScoreRowStandardData::GoldFail), .GameLeader = gameLeader});
                break;
            }
    }
    // Added even without complete lines, so the list has at least one row.
    _data.push_back({.IsEmpty = true});
}

} // namespace qv
