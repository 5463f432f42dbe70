/*
 * Fills one line of the score table, either with a deal or with the totals, and hides it again.
 * Both setters go through `SeatOfColumn`, which turns a column counted from 0 into a seat, so
 * deals and totals line up under the same players.
 */
#include "gameend/scoretable/ScoreLineView.h"

#include "platform/base/Log.h"
#include "platform/text/Format.h"

namespace qv {

using namespace platform;

namespace {

// The seat of column `column` (from 0), or 0, with a log line, for a leader that is no seat.
int SeatOfColumn(int gameLeader, int column) {
    // With leader 1, columns 0, 1 and 2 give seats 2, 3 and 1; the leader comes last. Seats start
    // at 1, which leaves 0 free to mean none, and the setters then leave the cell's text as it
    // was.
    if (gameLeader >= 1 && gameLeader <= SeatCount)
        return (gameLeader + column) % SeatCount + 1;
    Log::Warning(Format("ScoreLineView: game leader {0} is no seat; the line stays empty", gameLeader));
    return 0;
}

} // namespace

void ScorePointView::Set(const ScorePoint& p) {
    Value->SetText(Format("{0} ({1}/{2})", p.Score, p.Bid, p.Taken));
}

void ScorePointView::SetTotal(int value) {
    Value->SetText(std::to_string(value));
}

void ScoreLineView::Set(int gameLeader, const ScoreLine& scoreLine, int gamePhase) {
    _gameLeader = gameLeader;
    Container->SetActive(true);
    GamePhaseLabel->SetText(std::to_string(gamePhase + 1));
    for (int column = 0; column < SeatCount; ++column)
        if (const int seat = SeatOfColumn(gameLeader, column); seat && ScorePoints[column])
            ScorePoints[column]->Set(scoreLine.ScorePoints[seat]);
}

void ScoreLineView::SetTotalScore(int gameLeader, const SeatMap<int>& totalScore) {
    _gameLeader = gameLeader;
    Container->SetActive(true);
    GamePhaseLabel->SetText("");
    for (int column = 0; column < SeatCount; ++column)
        if (const int seat = SeatOfColumn(gameLeader, column); seat && ScorePoints[column])
            ScorePoints[column]->SetTotal(SeatValue(totalScore, seat));
}

// Counts columns from 1, unlike `SeatOfColumn`: with leader 2, `pos` 1 gives 3, and `pos` 2 gives
// 4, wrapped to 1.
int ScoreLineView::ReOrder(int pos) const {
    const int seat = pos + _gameLeader;
    return seat > 3 ? seat - 3 : seat;
}

void ScoreLineView::Hide() {
    Container->SetActive(false);
}

} // namespace qv
