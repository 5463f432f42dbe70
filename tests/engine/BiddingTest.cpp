#include "CardText.h"
#include "engine/rules/GameHelper.h"
#include "engine/rules/GameHelperCards.h"
#include "engine/rules/GameHelperRules.h"
#include "support/Harness.h"

namespace qv::test {
namespace {

using namespace testing;
using Bids = std::vector<int>;

SeatMap<int> Seats(std::array<int, 3> values) {
    return {{1, values[0]}, {2, values[1]}, {3, values[2]}};
}

using BiddingTest = Harness;

TEST_F(BiddingTest, TheDealGivesSevenToEachSeatAndThreeToTheWidow) {
    GameCommand state = StateWith();
    state.Cards = GameHelper::MakeDeck();
    state.Cards.push_back(Card("9S", 1));
    GameHelperCards::SetDeal(state);
    EXPECT_EQ(Names(GameHelperCards::GetHand(state.Cards, 1)), "9S 9C 9D 9H JS JC JD");
    EXPECT_EQ(Names(GameHelperCards::GetHand(state.Cards, 3)), "KD KH 10S 10C 10D 10H AS");
    EXPECT_EQ(Names(GameHelperCards::GetWidow(state.Cards)), "AC AD AH");
    EXPECT_EQ(state.Cards.back().Status(), 0);
}

TEST_F(BiddingTest, TheOpeningBidMovesOnEachDealAndIsGoldenInTheFirstThree) {
    const struct {
        int Leader, Deal, GoldenRule;
        std::array<int, 3> Opening;
        int GoldenPlayer;
    } cases[] = {
        {1, 0, 0, {-1, 100, -1}, 0}, {1, 1, 0, {-1, -1, 100}, 0}, {1, 2, 0, {100, -1, -1}, 0},
        {3, 0, 2, {100, -1, -1}, 0}, {1, 0, 1, {0, 120, 0}, 2},   {1, 2, 1, {120, 0, 0}, 1},
        {1, 3, 1, {-1, 100, -1}, 0},
    };
    for (const auto& c : cases) {
        GameCommand state = StateWith();
        state.GameLeader = c.Leader;
        state.GamePhase = c.Deal;
        state.GameRules.GoldenRound = c.GoldenRule;
        GameHelper::InitWaitForBids(state);
        GameHelper::InitBids(state);
        EXPECT_EQ(state.Bids, Seats(c.Opening));
        EXPECT_EQ(state.GoldenPlayer, c.GoldenPlayer);
        EXPECT_EQ(GameHelper::CheckBids(state), c.GoldenPlayer != 0);
    }
}

TEST_F(BiddingTest, TheTurnSkipsSeatsThatPassed) {
    const struct {
        std::array<int, 3> Placed;
        int From, To;
        bool Over;
    } cases[] = {{{100, -1, -1}, 1, 2, false}, {{100, 0, -1}, 2, 3, false}, {{105, 0, 110}, 1, 3, false},
                 {{0, 0, 115}, 2, 3, true},    {{0, 0, 115}, 3, 3, true},   {{0, 0, 0}, 2, 2, false}};
    for (const auto& c : cases) {
        GameCommand state = StateWith();
        state.Bids = Seats(c.Placed);
        state.WaitFor = c.From;
        GameHelper::NextWaitForBid(state);
        EXPECT_EQ(state.WaitFor, c.To) << PrintToString(c.Placed);
        EXPECT_EQ(GameHelper::CheckBids(state), c.Over) << PrintToString(c.Placed);
    }
}

TEST_F(BiddingTest, ASeatMayBidUpToWhatItsHandCouldTake) {
    const struct {
        const char* Hand;
        int Top;
        RuleOptions Rules;
        Bids Allowed;
        int Max;
    } cases[] = {
        {"KH QS", 100, {}, {0, 105, 110, 115, 120}, 120},
        {"KH QS", 120, {}, {0}, 120},
        {"KH QS", 115, {.BidsStep5 = true}, {0, 120}, 120},
        {"KH QH", 100, {.BidsStep5 = true}, {0, 105}, 105},
        {"KH QS", 120, {.BidsStep5 = true}, {0}, -1},
        {"KH QH KS QS", 250, {}, {0, 255, 260}, 260},
        {"KC QC AS AC AD AH", 375, {}, {0, 380}, 380},
        {"KD QD AS AC AD AH", 195, {.AceMarriage = false}, {0, 200}, 200},
        {"KH QH", 120, {.GoldenRound = 1}, {0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Hand + std::to_string(c.Top));
        GameCommand state = StateWith({{2, c.Hand}});
        static_cast<RuleOptions&>(state.GameRules) = c.Rules;
        state.Bids = Seats({c.Top, -1, -1});
        state.WaitFor = 2;
        GameHelper::BidsAvailable(state);
        EXPECT_EQ(state.BidsAvailable, c.Allowed);
        EXPECT_EQ(state.BidsAvailableMax, c.Max);
    }
}

TEST_F(BiddingTest, TheFinalBidMayOnlyRise) {
    const struct {
        const char* Hand;
        int Bid;
        Bids Allowed;
        int Max;
    } cases[] = {{"AS", 120, {120}, 120}, {"AS", 150, {150}, 120}, {"KS QS", 145, {145, 150, 155, 160}, 160}};
    for (const auto& c : cases) {
        GameCommand state = StateWith({{3, c.Hand}});
        state.Bids = Seats({0, 0, c.Bid});
        GameHelper::SetWaitForDiscard(state);
        GameHelper::BidsAvailableFinalBid(state);
        EXPECT_EQ(state.BidsAvailable, c.Allowed);
        EXPECT_EQ(state.BidsAvailableMax, c.Max);
    }
}

TEST_F(BiddingTest, EachTurnHasItsMoveTime) {
    using enum GameState;
    GameCommand state;
    for (const auto& [phase, time] :
         {std::pair{TakeWidow, 10000}, {Results, 10000}, {Discard, 20000}, {FinalBid, 40000}, {Play, 20000}}) {
        state.GameState = phase;
        state.MoveTimePenalty = 5;
        GameHelper::UpdateMoveTime(state);
        EXPECT_THAT((std::array{state.MoveTime, state.MoveTimeLeft, state.MoveTimePenalty}),
                    ElementsAre(time, time, 0));
    }
}

TEST_F(BiddingTest, RetakesAreOfferedForHopelessCardsWhenTheRulesAllow) {
    const auto bidding = GameHelper::CheckRetakeBidding;
    const auto widow = GameHelper::CheckRetakeTakeWidow;
    const auto finalBid = GameHelper::CheckRetakeFinalBid;
    const struct {
        void (*Check)(GameCommand&);
        const char* Cards;
        int Bid;
        std::vector<std::string> Offered;
    } cases[] = {
        {bidding, "9S 9C 9D JS JC JD JH", 100, {"hand_less_13", "hand_3_nines", "hand_4_jack"}},
        {bidding, "9S 9C 9D JS JC KD KH", -1, {"hand_less_13", "hand_3_nines"}},
        {bidding, "9S 9C JS JC JD QD KH", -1, {}},
        {bidding, "9S 9C 9D JS JC JD JH", 105, {}},
        {bidding, "9S 9C 9D JS JC JD JH", 0, {}},
        {widow, "9S 9C JS", 100, {"widow_less_5"}},
        {widow, "9S JC JS", 100, {"widow_less_5"}},
        {widow, "9S JC QS", 100, {}},
        {widow, "9S 9C 9D", 120, {"widow_less_5", "widow_3_nines"}},
        {widow, "JS JC JD", 100, {"widow_3_jack"}},
        {finalBid, "9S 9C 9D 9H JS JC JD QH", 100, {"hand_less_13", "hand_4_nines_final"}},
        {finalBid, "9S 9C 9D JH JS JC JD AH", 0, {"hand_4_jack"}},
        {finalBid, "9S 9C 9D 9H JS JC JD", 100, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Cards);
        GameCommand state = StateWith({{c.Check == widow ? CardStatus::Widow : 2, c.Cards}});
        state.Bids = Seats({0, c.Bid, 0});
        state.WaitFor = 2;
        GameCommand withoutRetakes = state;
        withoutRetakes.GameRules = GameRules(JsonNode::Parse(R"({"retake":{}})"));
        c.Check(state);
        c.Check(withoutRetakes);
        EXPECT_EQ(state.RetakeAllowed.size(), c.Offered.empty() ? 0u : 1u);
        EXPECT_EQ(state.RetakeAllowed[2], c.Offered);
        EXPECT_THAT(withoutRetakes.RetakeAllowed, IsEmpty());
    }
}

TEST_F(BiddingTest, TheUserSeesOnlyItsOwnHandAndTheWidowOnceItIsTurned) {
    GameCommand state = StateWith({{1, "AS"}, {2, "KS"}, {10, "QS"}, {23, "JS"}});
    state.GameState = GameState::Bidding;
    GameHelper::UpdateCardsListsAndHide(state);
    EXPECT_EQ(Names(state.Hands) + "|" + Names(state.Widow) + "|" + Names(state.Table), "AS II|II|JS");
    state.GameState = GameState::TakeWidow;
    GameHelper::UpdateCardsListsAndHide(state);
    EXPECT_EQ(Names(state.Hands) + "|" + Names(state.Widow), "AS II|QS");
    EXPECT_EQ(Names(state.Cards), "AS KS QS JS");
}

} // namespace
} // namespace qv::test
