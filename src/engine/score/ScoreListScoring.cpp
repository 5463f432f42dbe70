/*
 * Scores a deal in steps that depend on each other: the cells are scored first, then the barrel
 * step turns scores into totals, then the 555 rule may clear a total, and last the counters are
 * copied into the line. Until the barrel step the totals still hold their values from before the
 * deal, and both the cell rules and the barrel rules rely on that. A golden failure leaves this
 * path after the first step and starts the counters again. A golden line doubles its scores and
 * bolts through a factor of 2, but a fall from the barrel is not doubled.
 */
#include "engine/score/ScoreList.h"

#include "core/records/ClampedSum.h"
#include "engine/model/GameCommand.h"
#include "engine/rules/GameHelperRules.h"
#include "platform/base/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qv {

namespace {

constexpr int Penalty = 120;
constexpr int BoltLimit = 3;
constexpr int BarrelAttemptLimit = 3;
constexpr int BarrelFallLimit = 3;
constexpr int AutoFallScore = 555;
constexpr int RoundingStep = 5;
constexpr int LoserTotalOnRequest = 100;
constexpr int NoSeat = -1;

int WinTarget(const GameRules& rules) {
    return rules.Win1001 ? 1001 : 1000;
}

int Factor(const ScoreLine& line) {
    return line.Golden ? 2 : 1;
}

// Bids, takens, totals and counters come from the server and may be anything, so no sum or product may overflow.
int Times(int value, int factor) {
    return factor == 2 ? ClampedSum({value, value}) : value;
}

bool IsDeclarer(const ScorePoint& cell) {
    return cell.Bid >= GameHelperRules::FirstBid;
}

bool MadeBid(const ScorePoint& cell) {
    return cell.Bid > 0 && cell.Taken >= cell.Bid;
}

// Every third bolt costs the penalty.
void ChargeBolts(int& counter, ScorePoint& cell, int factor, std::string_view reason) {
    if (counter < BoltLimit)
        return;
    // One call charges one penalty and the rest carries over: in a golden deal 2 + 2 = 4 bolts
    // leave 1 and cost 240. `counter` refers to the seat's stored counter, so the reduction lasts.
    counter -= BoltLimit;
    cell.Score = Times(-Penalty, factor);
    cell.Reason = reason;
}

} // namespace

void ScoreList::InitScoreLine(const GameCommand& state) {
    Lines().emplace_back(state.Bids, state.GoldenRound, false);
}

void ScoreList::DropOpenLine(int gamephase) {
    if (!List().empty() && std::ssize(List()) - 1 == gamephase && !List().back().Complete)
        Lines().pop_back();
}

void ScoreList::SetScoreListTakens(const SeatMap<int>& takens, int gamephase, const GameRules& rules, bool surrender) {
    if (gamephase < 0 || gamephase >= std::ssize(List())) {
        platform::Log::Error("ScoreList: deal " + std::to_string(gamephase) + " has no line to score");
        return;
    }
    if (surrender)
        ProcessSurrender(gamephase, rules);
    else
        ProcessNormal(gamephase, takens);
    // Asked after the cells are scored, because this deal's takens decide whether its bid was
    // made.
    if (IsGoldenFailure(rules)) {
        ProcessGoldenFailure(gamephase);
        return;
    }
    ProcessBarrel(gamephase, rules);
    ProcessAutoFall555(gamephase, rules);
    CopyCountersToLine(gamephase);
}

void ScoreList::SetGameResults(int winPos, const GameRules& rules) {
    for (const int seat : AllSeats)
        TotalScore()[seat] = seat == winPos ? WinTarget(rules) : LoserTotalOnRequest;
    Complete = true;
}

int ScoreList::FindBidder(const ScoreLine& line) {
    for (const int seat : AllSeats)
        if (IsDeclarer(line.ScorePoints[seat]))
            return seat;
    return NoSeat;
}

int ScoreList::RoundScore(double points) {
    using Limits = std::numeric_limits<int>;
    // Clamped first so that the result fits an int. 62.5 gives 62, remainder 2, and so 60; 67.5
    // gives 68, remainder 3, and so 70.
    const int whole = static_cast<int>(std::lrint(std::clamp<double>(points, Limits::min(), Limits::max())));
    const int remainder = whole % RoundingStep;
    return ClampedSum({whole, -remainder, 2 * remainder > RoundingStep ? RoundingStep : 0});
}

int ScoreList::CalcCardsPoints(CardSpan cards) {
    return GameHelperRules::CardsPoints(cards);
}

void ScoreList::ProcessNormal(int gamephase, const SeatMap<int>& takens) {
    ScoreLine& line = Line(gamephase);
    const int factor = Factor(line);
    for (const int seat : AllSeats) {
        ScorePoint& cell = line.ScorePoints[seat];
        // Adds to what the cell already holds, such as marriages, so this must run once for a
        // deal.
        cell.Taken = ClampedSum({cell.Taken, SeatValue(takens, seat)});
        if (MadeBid(cell)) {
            cell.Score = Times(cell.Bid, factor);
        } else if (cell.Bid <= 0 && cell.Taken > 0) {
            cell.Score = RoundScore(static_cast<double>(cell.Taken) * factor);
        } else if (TotalScore()[seat] == BarrelScore) {
            // The total is still the one from before this deal. On the barrel a failed bid, or a
            // deal without points, costs 120 whatever the bid was.
            cell.Score = Times(-Penalty, factor);
        } else if (cell.Bid > 0) {
            cell.Score = Times(-cell.Bid, factor);
        } else {
            cell.Bolt = factor;
            ChargeBolts(Bolts()[seat] = ClampedSum({Bolts()[seat], cell.Bolt}), cell, factor, ScoreReason::Bolt3);
        }
    }
    line.Complete = true;
}

void ScoreList::ProcessSurrender(int gamephase, const GameRules& rules) {
    ScoreLine& line = Line(gamephase);
    // Set before the early returns, so a deal without a declarer, or under another surrender rule,
    // is still complete, with no scores.
    line.Complete = true;
    line.Surrender = true;
    const int bidder = FindBidder(line);
    if (bidder == NoSeat)
        return;

    const int factor = Factor(line);
    ScorePoint& cell = line.ScorePoints[bidder];
    if (rules.SurrenderType == GameRules::BoltAndHalf) {
        // The cell takes the count before ChargeBolts lowers the counter. ProcessBarrel reads it
        // to tell a surrender from a plain score of 0.
        cell.SurrenderBolt = SurenderBolts()[bidder] = ClampedSum({SurenderBolts()[bidder], factor});
        ChargeBolts(SurenderBolts()[bidder], cell, factor, ScoreReason::SurrenderBolt3);
    } else if (rules.SurrenderType == GameRules::BidAndHalf) {
        cell.Score = Times(-cell.Bid, factor);
    } else {
        return;
    }
    // A bid of 125 gives each other seat 62.5, rounded to 60, or 125 in a golden deal.
    for (const int seat : AllSeats)
        if (seat != bidder)
            line.ScorePoints[seat].Score = RoundScore(static_cast<double>(cell.Bid) * factor / 2);
}

bool ScoreList::IsGoldenFailure(const GameRules& rules) const {
    const auto wasMade = [](const ScoreLine& line) {
        return std::ranges::any_of(AllSeats, [&](int seat) { return MadeBid(line.ScorePoints[seat]); });
    };
    return rules.HasGoldenRound() && List().size() == GameHelperRules::GoldenDeals &&
           std::ranges::none_of(List(), wasMade);
}

// The line shows where the seats had got to; the game itself starts again from nothing.
void ScoreList::ProcessGoldenFailure(int gamephase) {
    // Copied before the reset. ProcessBarrel has not run, so the totals lack this deal and its
    // score is added in the cell alone.
    CopyCountersToLine(gamephase);
    for (const int seat : AllSeats) {
        ScorePoint& cell = Cell(gamephase, seat);
        cell.Reason = ScoreReason::GoldFail;
        cell.BarrelFailsTotal = 0;
        cell.TotalScore = ClampedSum({cell.TotalScore, cell.Score});
    }
    ResetCounters();
}

// The barrel holds one seat: a newcomer pushes the sitter off, and two newcomers push each other off.
void ScoreList::ProcessBarrel(int gamephase, const GameRules& rules) {
    const auto arrives = [&](int seat) {
        const int total = TotalScore()[seat];
        return total < BarrelScore && ClampedSum({total, Cell(gamephase, seat).Score}) >= BarrelScore;
    };
    const auto firstOnBarrel = [&](auto condition) {
        for (const int seat : AllSeats)
            if (TotalScore()[seat] == BarrelScore && condition(Cell(gamephase, seat)))
                return seat;
        return NoSeat;
    };
    // Counted before the loop, which changes totals as it goes. Calling `arrives` inside the loop
    // still gives the same answer, since a seat's total changes only in its own turn.
    const auto arrivals = std::ranges::count_if(AllSeats, arrives);
    const int sitter = firstOnBarrel([](const ScorePoint& cell) { return cell.Score >= 0; });
    // A seat on the barrel that surrendered with a score of 0 is both sitter and failed; the loop
    // tests `failed` first, so it falls.
    const int failed = firstOnBarrel([](const ScorePoint& cell) { return cell.Score < 0 || cell.SurrenderBolt > 0; });
    // A newcomer does not push off a sitter who wins in the same deal.
    const bool sitterStays = arrivals == 0 || (sitter != NoSeat && IsWinOnBarrel(gamephase, sitter, rules));

    for (const int seat : AllSeats) {
        if (arrives(seat) && arrivals == 1)
            PutOnBarrel(seat, gamephase);
        else if (arrives(seat) || seat == failed || (seat == sitter && !sitterStays))
            DropFromBarrel(seat, gamephase);
        else if (seat == sitter)
            ProcessOnBarrel(seat, gamephase, rules);
        else
            IncTotalScore(seat, gamephase);
    }
}

bool ScoreList::IsWinOnBarrel(int gamephase, int pos, const GameRules& rules) const {
    const ScorePoint& cell = Cell(gamephase, pos);
    // A defender cannot win from the barrel, however much he takes. A score of 120 gives 880 + 120
    // = 1000, enough for a target of 1000 but not for 1001.
    return IsDeclarer(cell) && ClampedSum({BarrelScore, cell.Score}) >= WinTarget(rules);
}

void ScoreList::PutOnBarrel(int pos, int gamephase) {
    TotalScore()[pos] = BarrelScore;
    Cell(gamephase, pos).Reason = ScoreReason::Barrel;
}

// The total stays at 880 unless the seat wins or falls: points that do not win are not added. The
// third attempt without a win is a fall.
void ScoreList::ProcessOnBarrel(int pos, int gamephase, const GameRules& rules) {
    if (IsWinOnBarrel(gamephase, pos, rules)) {
        TotalScore()[pos] = WinTarget(rules);
        Complete = true;
    } else if ((BarrelsAttempts()[pos] = ClampedSum({BarrelsAttempts()[pos], 1})) >= BarrelAttemptLimit) {
        DropFromBarrel(pos, gamephase);
    }
}

// The fall replaces the deal's own score: 880 - 120 = 760, or 0 at the third fall, which also
// restarts the count of falls. A newcomer who is pushed off ends at the same totals, whatever he
// had before.
void ScoreList::DropFromBarrel(int pos, int gamephase) {
    ScorePoint& cell = Cell(gamephase, pos);
    BarrelsAttempts()[pos] = 0;
    if ((BarrelsFailed()[pos] = ClampedSum({BarrelsFailed()[pos], 1})) >= BarrelFallLimit) {
        BarrelsFailed()[pos] = 0;
        cell.Score = -BarrelScore;
        cell.Reason = ScoreReason::BarrelFail3;
    } else {
        cell.Score = -Penalty;
        cell.Reason = ScoreReason::BarrelFail;
    }
    TotalScore()[pos] = BarrelScore + cell.Score;
}

void ScoreList::IncTotalScore(int pos, int gamephase) {
    TotalScore()[pos] = ClampedSum({TotalScore()[pos], Cell(gamephase, pos).Score});
}

void ScoreList::ProcessAutoFall555(int gamephase, const GameRules& rules) {
    if (!rules.AutoFall555)
        return;
    for (const int seat : AllSeats) {
        int& total = TotalScore()[seat];
        // Exact hits only, with either sign: 435 + 120 = 555 becomes 0, while the cell keeps its
        // score of 120 with the reason beside it.
        if (total == AutoFallScore || total == -AutoFallScore) {
            Cell(gamephase, seat).Reason = total > 0 ? ScoreReason::AutoFall555 : ScoreReason::AutoFall555Negative;
            total = 0;
        }
    }
}

// Outside a golden failure this comes last, so the line shows the state after falls and bolt
// reductions.
void ScoreList::CopyCountersToLine(int gamephase) {
    for (const int seat : AllSeats) {
        ScorePoint& cell = Cell(gamephase, seat);
        cell.BoltTotal = Bolts()[seat];
        cell.SurrTotal = SurenderBolts()[seat];
        cell.BarrelAttempsTotal = BarrelsAttempts()[seat];
        cell.BarrelFailsTotal = BarrelsFailed()[seat];
        cell.TotalScore = TotalScore()[seat];
    }
}

} // namespace qv
