/*
 * Plays scripted deals through a ScoreList and compares the result with one line of text per deal.
 * Reset sets the totals and rules, then Deal opens a score line from the bids, scores it with the
 * points taken and reads back the cells of the last line. The state lives on between the deals of
 * one test, so the counters of bolts, surrenders and barrel falls add up until Reset replaces it.
 * Tests built on those counters depend on the order of their deals.
 */
#include "CardText.h"
#include "support/Harness.h"

namespace qv::test {
namespace {

using namespace testing;
using Three = std::array<int, 3>;

// Stands in the place of the points taken when the declarer gave up; Deal compares against it to
// set the surrender flag.
constexpr Three Surrendered{-1, -1, -1};

class ScoringTest : public Harness {
protected:
    // Replaces the whole state, so no line or counter of an earlier case reaches the next one.
    void Reset(Three totals, const RuleOptions& rules = {}) {
        state = StateWith();
        // The cast assigns only the RuleOptions part; whatever else GameRules holds stays as
        // StateWith made it.
        static_cast<RuleOptions&>(state.GameRules) = rules;
        state.ScoreList.TotalScore() = Seats(totals);
    }

    // Scores the next deal and describes its line as "score reason=total" per seat.
    std::string Deal(Three bids, Three takens, bool golden = false) {
        // Bids and the golden flag must be in the state before InitScoreLine, which opens the line
        // from it. The phase is handed over first and raised afterwards, so the next call scores
        // the next line.
        state.Bids = Seats(bids);
        state.GoldenRound = golden;
        state.ScoreList.InitScoreLine(state);
        state.ScoreList.SetScoreListTakens(Seats(takens), state.GamePhase++, state.GameRules, takens == Surrendered);
        std::string text;
        for (const int seat : AllSeats) {
            const ScorePoint& cell = LastCell(seat);
            // The space belongs to the reason: a cell without one reads "120=120", one with it "30
            // barrel=880".
            text += (seat > 1 ? ", " : "") + std::to_string(cell.Score) + (cell.Reason.empty() ? "" : " ") +
                    cell.Reason + "=" + std::to_string(cell.TotalScore);
        }
        return text;
    }

    // Needs at least one line. The reference points into the list, so copy what you need before
    // the next deal adds a line.
    const ScorePoint& LastCell(int seat) { return state.ScoreList.List().back().ScorePoints[seat]; }
    // Seats count from 1, the array from 0.
    static SeatMap<int> Seats(Three values) { return {{1, values[0]}, {2, values[1]}, {3, values[2]}}; }

    GameCommand state = StateWith();
};

TEST_F(ScoringTest, HalvesRoundToEvenAndThenToFive) {
    // Two roundings follow each other: 52.5 goes to the even 52 and then to 50, and 62.5 to 62 and
    // then 60. Rounding halves up would give 53 and 55 for the first, 63 and 65 for the second.
    for (const auto& [points, score] :
         {std::pair{52.5, 50}, {57.5, 60}, {62.5, 60}, {12, 10}, {13, 15}, {38, 40}, {0, 0}})
        EXPECT_EQ(ScoreList::RoundScore(points), score) << points;
}

// A declarer who makes the bid scores the bid, not the points: 130 taken on 120 gives 120. The
// others are rounded, 37 to 35 and 38 to 40. A golden deal doubles before rounding, so 37 becomes
// 74 and then 75. On a surrender the others share half the bid, 105 giving 52.5 and so 50 each;
// with bid_and_half the declarer also loses the bid. Landing exactly on 555 or -555 sets the total
// to 0 unless AutoFall555 is off.
TEST_F(ScoringTest, OneDeal) {
    const RuleOptions bidAndHalf{.SurrenderType = "bid_and_half"};
    // Reaching the barrel stops the total at 880: 860 and 30 make 890, kept as 880. There is room
    // for one seat: two arriving together both drop to 760, and a newcomer pushes off the one who
    // sat there. From 880 a seat wins only by making its own bid, so 150 taken on another's bid
    // leaves it at 880. A bid of 120 just reaches 1000, but under Win1001 it falls one short and
    // the total stays 880. A failed bid, a surrender or a deal without points throws the seat off.
    const struct {
        Three Totals, Bids, Takens;
        const char* Line;
        RuleOptions Rules;
        bool Golden;
    } cases[] = {
        {{}, {120, 0, 0}, {130, 37, 38}, "120=120, 35=35, 40=40"},
        {{}, {120, 0, 0}, {110, 10, 0}, "-120=-120, 10=10, 0=0"},
        {{}, {120, 0, 0}, {120, 37, 0}, "240=240, 75=75, 0=0", {}, true},
        {{}, {120, 0, 0}, {119, 1, 0}, "-240=-240, 0=0, 0=0", {}, true},

        {{}, {0, 105, 0}, Surrendered, "50=50, 0=0, 50=50"},
        {{}, {0, 105, 0}, Surrendered, "50=50, -105=-105, 50=50", bidAndHalf},
        {{}, {0, 120, 0}, Surrendered, "120=120, -240=-240, 120=120", bidAndHalf, true},
        {{}, {0, 105, 0}, Surrendered, "0=0, 0=0, 0=0", {.SurrenderType = "other"}},

        {{500, -455, 0}, {0, 100, 0}, {55, 60, 5}, "55 auto_fall_555=0, -100 auto_fall_555_negative=0, 5=5"},
        {{500, -455, 0}, {0, 100, 0}, {55, 60, 5}, "55=555, -100=-555, 5=5", {.AutoFall555 = false}},

        // Getting on the barrel.
        {{860, 400, 300}, {0, 100, 0}, {30, 100, 10}, "30 barrel=880, 100=500, 10=310"},
        {{860, 800, 300}, {0, 100, 0}, {30, 100, 10}, "-120 barrel_fail=760, -120 barrel_fail=760, 10=310"},
        {{880, 800, 300}, {0, 100, 0}, {30, 100, 10}, "-120 barrel_fail=760, 100 barrel=880, 10=310"},

        // Sitting on it.
        {{880, 0, 0}, {125, 0, 0}, {130, 10, 10}, "125=1000, 10=10, 10=10"},
        {{880, 870, 0}, {120, 0, 0}, {130, 10, 10}, "120=1000, 10 barrel=880, 10=10"},
        {{880, 870, 870}, {120, 0, 0}, {130, 10, 10}, "120=1000, -120 barrel_fail=760, -120 barrel_fail=760"},
        {{880, 0, 0}, {120, 0, 0}, {130, 10, 10}, "120=880, 10=10, 10=10", {.Win1001 = true}},
        {{880, 0, 0}, {125, 0, 0}, {130, 10, 10}, "125=1001, 10=10, 10=10", {.Win1001 = true}},
        {{880, 0, 0}, {0, 100, 0}, {150, 10, 10}, "150=880, -100=-100, 10=10"},
        {{880, 0, 0}, {150, 0, 0}, {100, 10, 10}, "-120 barrel_fail=760, 10=10, 10=10"},
        {{880, 0, 0}, {0, 100, 0}, {0, 110, 10}, "-120 barrel_fail=760, 100=100, 10=10"},
        {{880, 0, 0}, {100, 0, 0}, Surrendered, "-120 barrel_fail=760, 50=50, 50=50"},
    };
    for (const auto& c : cases) {
        Reset(c.Totals, c.Rules);
        EXPECT_EQ(Deal(c.Bids, c.Takens, c.Golden), c.Line);
        // Seat 1 is the only one that reaches 1000 in this table, so its total alone tells whether
        // the game must be over.
        EXPECT_EQ(state.ScoreList.Complete, LastCell(1).TotalScore >= 1000) << c.Line;
        EXPECT_TRUE(state.ScoreList.List().back().Complete);
        EXPECT_EQ(state.ScoreList.List().back().Surrender, c.Takens == Surrendered);
    }
}

// A seat that takes nothing gets a bolt, here seat 2. Bolt is what the deal adds and BoltTotal
// what remains after a penalty. A golden deal adds two and doubles the cost: 2 and 2 make 4, which
// costs 240 and leaves 1.
TEST_F(ScoringTest, EveryThirdBoltCosts) {
    const auto bolt = [&](bool golden) {
        Deal({100, 0, 0}, {110, 0, 10}, golden);
        // The tuple holds copies, so it stays valid when a later deal adds a line.
        return std::tuple(LastCell(2).Bolt, LastCell(2).Score, LastCell(2).Reason, LastCell(2).BoltTotal);
    };
    EXPECT_THAT(bolt(false), FieldsAre(1, 0, "", 1));
    EXPECT_THAT(bolt(false), FieldsAre(1, 0, "", 2));
    EXPECT_THAT(bolt(false), FieldsAre(1, -120, "bolt_3", 0));
    EXPECT_THAT(bolt(true), FieldsAre(2, 0, "", 2));
    EXPECT_THAT(bolt(true), FieldsAre(2, -240, "bolt_3", 1));
}

// Unlike Bolt, SurrenderBolt shows the count reached before the penalty takes three off. The
// golden deals reach 2 and then 4, leaving 1; the plain ones go on to 2 and then 3, leaving 0.
TEST_F(ScoringTest, EveryThirdSurrenderCosts) {
    const auto surrender = [&](bool golden) {
        Deal({100, 0, 0}, Surrendered, golden);
        return std::tuple(LastCell(1).SurrenderBolt, LastCell(1).Score, LastCell(1).Reason, LastCell(1).SurrTotal);
    };
    EXPECT_THAT(surrender(true), FieldsAre(2, 0, "", 2));
    EXPECT_THAT(surrender(true), FieldsAre(4, -240, "surrender_bolt_3", 1));
    EXPECT_THAT(surrender(false), FieldsAre(2, 0, "", 2));
    EXPECT_THAT(surrender(false), FieldsAre(3, -120, "surrender_bolt_3", 0));
}

TEST_F(ScoringTest, ThreeDealsOnTheBarrelAreAFallAndTheThirdFallGoesToZero) {
    for (const int fall : {1, 2, 3}) {
        // Only the totals go back to 880. The fall counter has to survive, which a Reset would
        // prevent.
        state.ScoreList.TotalScore() = Seats({880, 0, 0});
        for (const int attempt : {1, 2}) {
            Deal({0, 100, 0}, {10, 100, 10});
            EXPECT_EQ(LastCell(1).BarrelAttempsTotal, attempt);
        }
        // The third deal without a win is the fall. The comma in the pattern ends the first seat's
        // part, so the total is matched whole.
        EXPECT_THAT(Deal({0, 100, 0}, {10, 100, 10}),
                    StartsWith(fall < 3 ? "-120 barrel_fail=760," : "-880 barrel_fail_3=0,"));
        // The third fall clears its own counter: 1, 2, then 0.
        EXPECT_EQ(LastCell(1).BarrelFailsTotal, fall % 3);
    }
}

// Three golden deals make the round, one declared by each seat. With 110 taken all three fail, and
// seat 1 stands at -240 + 120 + 20 = -100. The last line still shows these totals; the wipe shows
// in the next deal, which counts from 0. With 120 taken one bid was made, so 240 + 120 + 20 = 380
// stays.
TEST_F(ScoringTest, AGoldenRoundThatNobodyMadeIsWipedOut) {
    for (const int taken : {110, 120}) {
        Reset({}, {.GoldenRound = 1});
        Deal({120, 0, 0}, {taken, 10, 0}, true);
        Deal({0, 120, 0}, Surrendered, true);
        const std::string third = Deal({0, 0, 120}, {10, 10, 100}, true);
        if (taken < 120) {
            EXPECT_EQ(third, "20 gold_fail=-100, 20 gold_fail=40, -240 gold_fail=-120");
            // The cell keeps the two bolts from the golden first deal, while the running counters
            // are already empty.
            EXPECT_EQ(LastCell(3).BoltTotal, 2);
            EXPECT_EQ(state.ScoreList.Bolts(), Seats({}));
            EXPECT_EQ(Deal({100, 0, 0}, {90, 20, 10}), "-100=-100, 20=20, 10=10");
        } else {
            EXPECT_EQ(third, "20=380, 20=40, -240=-120");
        }
    }
}

// Totals, bids, takens and counters come from the server, which may send anything: the sums stop at the ends of int.
TEST_F(ScoringTest, NoSumOverflowsWhateverTheNumbers) {
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    const RuleOptions bidAndHalf{.SurrenderType = "bid_and_half"};
    // Doubling stops at the end of int before the rounding, so a seat taking the largest int in a
    // golden deal scores 2147483645, the multiple of five below it. A failed bid of that size
    // stops at the least int instead of wrapping to a positive score.
    const struct {
        Three Totals, Bids, Takens;
        const char* Line;
        RuleOptions Rules;
        bool Golden;
    } cases[] = {
        {{most, 0, 0}, {120, 0, 0}, {130, 37, 38}, "120=2147483647, 35=35, 40=40"},
        {{least, 0, 0}, {120, 0, 0}, {110, 10, 0}, "-120=-2147483648, 10=10, 0=0"},
        {{0, most, 0}, {0, 120, 0}, {most, 120, 0}, "2147483645 barrel=880, 240=2147483647, 0=0", {}, true},
        {{0, 0, 0}, {most, 0, 0}, {most, 0, 0}, "2147483647 barrel=880, 0=0, 0=0", {}, true},
        {{0, 0, 0}, {most, 0, 0}, {0, 0, 0}, "-2147483648=-2147483648, 0=0, 0=0", {}, true},
        {{0, 0, 0},
         {most, 0, 0},
         Surrendered,
         "-2147483648=-2147483648, -120 barrel_fail=760, -120 barrel_fail=760",
         bidAndHalf,
         true},
        {{880, 0, 0}, {most, 0, 0}, {most, 0, 0}, "2147483647=1000, 0=0, 0=0"},
    };
    for (const auto& [totals, bids, takens, line, rules, golden] : cases) {
        Reset(totals, rules);
        EXPECT_EQ(Deal(bids, takens, golden), line) << line;
    }

    // Counters at the end of int still count to their limits.
    Reset({880, 0, 0});
    // One more on a full counter must stay at the largest int. If it wrapped it would turn
    // negative and miss the limit of three.
    for (SeatMap<int>* counter : {&state.ScoreList.Bolts(), &state.ScoreList.BarrelsAttempts(),
                                  &state.ScoreList.BarrelsFailed(), &state.ScoreList.SurenderBolts()})
        *counter = Seats({most, most, most});
    EXPECT_EQ(Deal({0, 0, 100}, {10, 0, 110}), "-880 barrel_fail_3=0, -120 bolt_3=-120, 100=100");
    // The penalty takes three off the counter, which had stopped at the largest int.
    EXPECT_EQ(LastCell(2).BoltTotal, most - 3);
    Deal({100, 0, 0}, Surrendered);
    EXPECT_EQ(std::pair(LastCell(1).Score, LastCell(1).SurrTotal), std::pair(-120, most - 3));
}

TEST_F(ScoringTest, ADealWithoutALineIsNotScored) {
    // No InitScoreLine came before, so the list is empty: the call must leave the totals alone and
    // log the reason.
    state.ScoreList.SetScoreListTakens(Seats({120, 0, 0}), 0, state.GameRules, false);
    EXPECT_EQ(state.ScoreList.TotalScore(), Seats({}));
    EXPECT_TRUE(Logs.Contains("no line"));
}

// The list keeps the text of its complete lines; scoring a line again, or dropping an open one, must not leave it stale.
TEST_F(ScoringTest, TheWrittenListFollowsEveryChangeOfItsLines) {
    // The detached copy is written line by line, so any difference means that the kept text is out
    // of date.
    const auto writtenAsNew = [&] { return RecordText(state.ScoreList) == RecordText(state.ScoreList.Detached()); };
    Deal({120, 0, 0}, {130, 37, 38});
    Deal({0, 100, 0}, {20, 90, 10});
    ASSERT_TRUE(writtenAsNew());

    // Scores a line that is already complete. Equal texts would also come from a call that changed
    // nothing, so the expected value is looked up in the text as well.
    state.ScoreList.SetScoreListTakens(Seats({5, 0, 0}), 0, state.GameRules, false);
    EXPECT_TRUE(writtenAsNew());
    EXPECT_THAT(RecordText(state.ScoreList), HasSubstr(R"("11":"135")"));

    // Opens a third line and leaves it unscored, so the text is checked both while the line is
    // open and after it is dropped.
    state.Bids = Seats({0, 0, 105});
    state.ScoreList.InitScoreLine(state);
    EXPECT_TRUE(writtenAsNew());
    state.ScoreList.DropOpenLine(2);
    EXPECT_TRUE(writtenAsNew());
    EXPECT_EQ(state.ScoreList.Detached().List(), state.ScoreList.List());
}

} // namespace
} // namespace qv::test
