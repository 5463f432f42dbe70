/*
 * Checks the course of a trick: which cards a seat may play, who wins, what is declared and how
 * the final places fall. Cards are laid out by status, and the tests lean on two orders: seats go
 * round 1, 2, 3, 1, and the last entry of WonList is the latest winner.
 */
#include "CardText.h"
#include "engine/rules/GameHelper.h"
#include "engine/rules/GameHelperCards.h"
#include "engine/rules/GameHelperRules.h"
#include "support/Harness.h"

namespace qv::test {
namespace {

using namespace testing;
using enum CardSuit;

using PlayTest = Harness;

// A void seat has to trump (AS KS against 10H), and with neither suit nor trump it may play
// anything. In the fourth row seat 2 led, because seat 1 before it has no card down, so diamonds
// must be followed and not hearts. When leading, a seat that is not the trump master holds its
// trumps back unless it has nothing else.
TEST_F(PlayTest, ASeatFollowsSuitElseTrumpsAndLeadsTrumpsOnlyAsTheirMaster) {
    const struct {
        std::map<int, std::string_view> Cards;
        CardSuit Trump;
        int Master;
        const char* Valid;
    } cases[] = {
        {{{1, "9H AS KH"}, {23, "10H"}}, suit_S, 2, "9H KH"},
        {{{1, "9D AS KS"}, {23, "10H"}}, suit_S, 2, "AS KS"},
        {{{1, "9D AC"}, {23, "10H"}}, suit_S, 2, "9D AC"},
        {{{1, "9D AH"}, {22, "10D"}, {23, "10H"}}, suit_I, 0, "9D"},
        {{{1, "9D AS"}}, suit_S, 2, "9D"},
        {{{1, "9D AS"}}, suit_S, 1, "9D AS"},
        {{{1, "9S AS"}}, suit_S, 2, "9S AS"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Names(GameHelperRules::FindValidCards(StateWith(c.Cards).Cards, c.Trump, c.Master, 1)), c.Valid);
}

TEST_F(PlayTest, ATrickGoesToTheHighestTrumpElseTheHighestOfTheSuitLed) {
    // The points follow from the values 11, 10, 4, 3, 2 and 0 for ace, ten, king, queen, jack and
    // nine: 10H KH AD makes 10 + 4 + 11 = 25.
    const struct {
        std::array<const char*, 3> Played; // By seats 3, 1 and 2.
        CardSuit Trump;
        int Winner, Points;
    } cases[] = {{{"10H", "AH", "9S"}, suit_S, 2, 21},
                 {{"10H", "KH", "AD"}, suit_I, 3, 25},
                 {{"10H", "QS", "JS"}, suit_S, 1, 15},
                 {{"9H", "JS", "AH"}, suit_S, 1, 13}};
    for (const auto& c : cases) {
        GameCommand state = StateWith({{3, c.Played[0]}, {1, c.Played[1]}, {2, c.Played[2]}});
        state.TrumpSuit = c.Trump;
        state.WaitFor = 3;
        std::vector<int> turns;
        for (const char* name : c.Played) {
            GameHelper::SetWaitForPlay(state);
            turns.push_back(state.WaitFor);
            // Called before every card goes down, yet only the lead is recorded: the checks below
            // still find the first card and seat 3.
            GameHelper::SaveLastFirstCardOnTable(state, Card(name).Id());
            GameHelper::PlayCardToTable(state, Card(name).Id());
        }
        // The order matters: the winner is decided while the cards are on the table, then they go
        // to that seat's pile, and then the turn passes to it.
        GameHelper::AppendWon(state);
        GameHelper::TableToTaken(state);
        GameHelper::SetWaitForPlay(state);
        EXPECT_THAT(turns, ElementsAre(3, 1, 2));
        EXPECT_THAT(std::tuple(state.WonList, state.WaitFor, state.Takens[c.Winner], state.LastFirstCardId,
                               state.LastFirstCardPos),
                    FieldsAre(ElementsAre(c.Winner), c.Winner, c.Points, std::string(Card(c.Played[0]).Id()), 3));
        EXPECT_THAT(state.Cards, Each(Property(&CardValue::Status, 30 + c.Winner)));
        // The previous trick keeps its table statuses although the same cards are now at 30 plus
        // the winner. Its first entry is seat 1's card because StateWith sorts by status, not
        // because seat 1 led.
        EXPECT_EQ(state.PrevTable.at(0).Status(), 21);
    }
}

// Seat 2 leads in each row, so {1, 2} allows a declaration while {2, 1} and an empty list do not.
// The led card must itself be half of the pair: JH with KH QH in hand declares nothing. Four aces
// bring 200 and leave no suit as trump, but still make seat 2 the trump master.
TEST_F(PlayTest, OnlyTheLastWinnersLeadDeclaresAMarriage) {
    const struct {
        const char* Lead;
        const char* Hand;
        std::vector<int> Won;
        bool AceMarriage;
        int Points;
        CardSuit Trump;
    } cases[] = {
        {"QH", "KH", {1, 2}, true, 100, suit_H},    {"KS", "QS", {2}, true, 40, suit_S},
        {"QH", "KH", {}, true, 0, suit_C},          {"QH", "KH", {2, 1}, true, 0, suit_C},
        {"QH", "KS", {2}, true, 0, suit_C},         {"JH", "KH QH", {2}, true, 0, suit_C},
        {"AH", "AS AC AD", {2}, true, 200, suit_I}, {"AH", "AS AC AD", {2}, false, 0, suit_C},
        {"AH", "AS AC", {2}, true, 0, suit_C},
    };
    for (const auto& c : cases) {
        GameCommand state = StateWith({{22, c.Lead}, {2, c.Hand}});
        state.WonList = c.Won;
        state.GameRules.AceMarriage = c.AceMarriage;
        // An earlier trump of seat 3, which has to stay in place when nothing is declared.
        state.TrumpSuit = suit_C;
        state.TrumpMaster = 3;
        GameHelperRules::CheckFirstCardForMarriage(state);
        EXPECT_THAT(std::tuple(state.Takens[2], state.TrumpSuit, state.TrumpMaster),
                    FieldsAre(c.Points, c.Trump, c.Points ? 2 : 3))
            << c.Lead << " with " << c.Hand;
    }
}

// Each pair comes out queen first, whatever the order in the hand. KS and QC have no partner and
// drop out.
TEST_F(PlayTest, MarriagesAreListedHeartsDiamondsSpadesClubs) {
    EXPECT_EQ(Names(GameHelperRules::FilterMarriages(Cards("KH QH KS QC"))), "QH KH");
    EXPECT_EQ(Names(GameHelperRules::FilterMarriages(Cards("KC QC KS QS KD QD"))), "QD KD QS KS QC KC");
}

// The seat before 1 is 3. With 23 and 21 on the table seat 2 is absent, so 23 led; with 22 and 21
// the absent seat is 3, so 21 led. On a full table each card has a predecessor, and no first card
// can be told.
TEST_F(PlayTest, TheFirstCardOfATrickIsTheOneWithoutAPredecessor) {
    const std::pair<CardList, const char*> cases[] = {{{Card("AS", 23), Card("KS", 21)}, "AS"},
                                                      {{Card("AS", 22), Card("KS", 21)}, "KS"},
                                                      {{Card("AS", 22)}, "AS"},
                                                      {{}, "none"},
                                                      {{Card("AS", 21), Card("KS", 22), Card("QS", 23)}, "none"}};
    for (const auto& [table, first] : cases) {
        EXPECT_EQ(Name(GameHelperRules::FindFirstCardOnTable(table)), first);
        EXPECT_EQ(Name(GameHelper::CalcFirstDroppedOnTableCardPosition(table)), first);
    }
    // Both functions see the full table, but just one line is logged.
    EXPECT_EQ(Logs.Count("карт на столе 3"), 1);
}

// After leader 1 comes seat 2, which wins the tie. After leader 2 comes seat 3, which has no part
// in it, so seat 1 is next and goes first.
TEST_F(PlayTest, EqualTotalsArePlacedFromTheSeatAfterTheLeader) {
    for (const auto& [leader, first] : {std::pair{1, 2}, {2, 1}, {3, 1}}) {
        GameCommand state = StateWith();
        state.GameLeader = leader;
        state.ScoreList.TotalScore() = {{1, 300}, {2, 300}, {3, 120}};
        GameHelper::CalcResult(state);
        // The tie is between seats 1 and 2, so 3 - first is the other of them.
        EXPECT_EQ(state.Result, (SeatMap<int>{{first, 1}, {3 - first, 2}, {3, 3}}));
    }
}

} // namespace
} // namespace qv::test
