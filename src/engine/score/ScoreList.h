#pragma once

#include "engine/cards/CardValue.h"
#include "engine/model/GameRules.h"
#include "engine/model/SeatMap.h"
#include "engine/score/ScoreLine.h"

#include <memory>
#include <vector>

namespace qv {

class GameCommand;

// The running record of a game, and its scoring. Copies share their lines and counters; `Complete` is their own.
// Only the scoring changes a line, so the written text of the complete lines is kept and written again as it is.
class ScoreList {
public:
    static constexpr int BarrelScore = 880;

    // No lines, and counters for no seat.
    ScoreList() = default;

    // For a new game: every counter 0.
    explicit ScoreList(int n);

    // "complete" is not read.
    explicit ScoreList(const JsonNode& node);

    // Declared so that a move copies too, and no list is ever left without its data.
    ScoreList(const ScoreList&) = default;
    ScoreList& operator=(const ScoreList&) = default;

    void Write(JsonWriter& out) const;
    platform::Json ToJSON() const { return RecordTree(*this); }

    // Line i belongs to the deal whose `GamePhase` is i.
    const std::vector<ScoreLine>& List() const { return _shared->List; }
    SeatMap<int>& Bolts() const { return _shared->Bolts; }
    SeatMap<int>& BarrelsAttempts() const { return _shared->BarrelsAttempts; }
    SeatMap<int>& BarrelsFailed() const { return _shared->BarrelsFailed; }
    SeatMap<int>& SurenderBolts() const { return _shared->SurenderBolts; }
    SeatMap<int>& TotalScore() const { return _shared->TotalScore; }

    // Opens the line of the current deal.
    void InitScoreLine(const GameCommand& state);

    // Drops the line of a deal that was thrown in after its final bid, if there is one.
    void DropOpenLine(int gamephase);

    // Scores a deal whole: the cells, the golden failure, the barrel, the fall at 555 and the running values.
    // For a deal without a line it logs an error and changes nothing.
    void SetScoreListTakens(const SeatMap<int>& takens, int gamephase, const GameRules& rules, bool surrender);

    // Ends the game at once.
    void SetGameResults(int winPos, const GameRules& rules);

    // The declarer's seat, or -1.
    static int FindBidder(const ScoreLine& line);

    // To the nearest integer, halves to the even one, and then to the nearest multiple of 5.
    static int RoundScore(double points);

    static int CalcCardsPoints(CardSpan cards);

    // A copy that shares nothing, with no written text yet.
    ScoreList Detached() const;

    // Puts these lines in the place of all lines, for the list and its copies; none has written text yet.
    void ReplaceLines(std::vector<ScoreLine> lines) const;

    bool Complete = false; // The game has been won.

private:
    struct Shared {
        std::vector<ScoreLine> List;

        // The text of the first `WrittenEnds.size()` lines, all complete; line i ends at `WrittenEnds[i]`.
        std::shared_ptr<GrowingText> WrittenLines = std::make_shared<GrowingText>();
        std::vector<std::size_t> WrittenEnds;

        SeatMap<int> Bolts;
        SeatMap<int> BarrelsAttempts;
        SeatMap<int> BarrelsFailed;
        SeatMap<int> SurenderBolts;
        SeatMap<int> TotalScore;
    };

    struct Counter {
        std::string_view Key;
        SeatMap<int> Shared::*Values;
    };
    static const Counter Counters[5];

    void ResetCounters();
    void WriteLines(JsonWriter& out) const;

    // The lines to change. Any written text from line `gamephase` on is dropped.
    std::vector<ScoreLine>& Lines() const { return _shared->List; }
    ScoreLine& Line(int gamephase) const;
    ScorePoint& Cell(int gamephase, int pos) const { return Line(gamephase).ScorePoints[pos]; }

    void ProcessNormal(int gamephase, const SeatMap<int>& takens);
    void ProcessSurrender(int gamephase, const GameRules& rules);
    bool IsGoldenFailure(const GameRules& rules) const;
    void ProcessGoldenFailure(int gamephase);
    void ProcessBarrel(int gamephase, const GameRules& rules);
    bool IsWinOnBarrel(int gamephase, int pos, const GameRules& rules) const;
    void PutOnBarrel(int pos, int gamephase);
    void ProcessOnBarrel(int pos, int gamephase, const GameRules& rules);
    void DropFromBarrel(int pos, int gamephase);
    void IncTotalScore(int pos, int gamephase);
    void ProcessAutoFall555(int gamephase, const GameRules& rules);
    void CopyCountersToLine(int gamephase);

    std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
};

} // namespace qv
