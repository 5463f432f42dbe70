/*
 * Checks single cards, the selection of cards by status, and the sorting of a hand. The selection
 * tests rely on a status giving both the place and the seat of a card, and on selections being
 * either copies or pointers into the state's own list. The sorting tests run on ClientHarness
 * because the order depends on a player preference.
 */
#include "CardText.h"
#include "engine/cards/CardBuffer.h"
#include "engine/rules/GameHelper.h"
#include "engine/rules/GameHelperCards.h"
#include "support/ClientHarness.h"

#include <algorithm>

namespace qv::test {
namespace {

using enum CardSuit;

TEST(CardValue, HasItsTextForms) {
    CardValue ace = Card("AH", 21);
    EXPECT_EQ(ace.ToJson().dump(), R"({"id":"23","status":"21","rank":"rank_A","suit":"suit_H"})");
    EXPECT_EQ(ace.ToString(), "rank_A suit_H status: 21");
    // Hiding a card covers its code but not its identity, so a hidden card can still be matched
    // with the open one.
    EXPECT_EQ(ace.CloneHidden().GetCode(), CardValue::EmptyCode);
    EXPECT_TRUE(ace.CloneHidden().EqualsIdentity(ace));
    EXPECT_FALSE(ace.EqualsIdentity(Card("9D")) || ace.EqualsIdentity(nullptr)); // "23" and "2".

    ace.TakeProbability = 1;
    ace.IsStrike = ace.IsMarriage = true;
    // Clone drops the bot's hints, so marks made for one decision do not travel with the card.
    const CardValue copy = ace.Clone();
    EXPECT_FALSE(copy.TakeProbability > 0 || copy.IsStrike || copy.IsMarriage);
}

// A result of -1 means the second card wins. FirstLed says which of the two was led, and without a
// trump that settles a pair of different suits: 9H beats AS when 9H was led, and the same pair
// swapped with FirstLed false gives -1. KD against 10D shows that the ten outranks the king.
TEST(CardValue, TrumpBeatsTheLeadWhichBeatsOtherSuits) {
    const struct {
        const char* First;
        const char* Second;
        CardSuit Trump;
        bool FirstLed;
        int Result;
    } cases[] = {
        {"AH", "9S", suit_S, true, -1}, {"AH", "9C", suit_H, false, 1},  {"KD", "10D", suit_I, true, -1},
        {"9H", "AS", suit_I, true, 1},  {"AS", "9H", suit_I, false, -1}, {"QC", "QC", suit_C, true, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CardValue::Compare(Card(c.First), Card(c.Second), c.Trump, c.FirstLed), c.Result)
            << c.First << c.Second;
}

// Seats run from 1 to 3, so the seat before 1 may be written as 0 and the seat after 3 as 4. A
// status keeps its seat in the last digit: 23 is seat 3.
TEST(CardValue, SeatsWrapAround) {
    for (const auto& [number, seat] : {std::pair{0, 3}, {1, 1}, {3, 3}, {4, 1}, {5, 2}})
        EXPECT_EQ(GameHelper::NormPosition(number), seat);
    for (const auto& [status, seat] : {std::pair{2, 2}, {23, 3}, {31, 1}})
        EXPECT_EQ(GameHelper::NormStatus(status), seat);
}

TEST(CardValue, SelectorsGoByStatus) {
    GameCommand state = StateWith({{0, "9S"}, {1, "AS KS"}, {2, "AH"}, {10, "JD"}, {11, "QD"}, {22, "9C"}, {31, "9H"}});
    // The last argument asks for hidden cards, hence two cards without a face.
    EXPECT_EQ(Names(GameHelperCards::GetHand(state.Cards, 1, true)), "II II");
    EXPECT_EQ(Names(GameHelperCards::GetWidow(state.Cards)), "JD");
    EXPECT_EQ(Names(GameHelperCards::GetTable(state.Cards)), "9C");
    // These pointers lead into state.Cards, so setting a status moves the card in the state. Only
    // statuses 1 to 3 count as hands: 9H at 31 stays where it is.
    for (CardValue* card : GameHelperCards::GetHands(state.Cards))
        card->SetStatus(3);
    EXPECT_EQ(Names(GameHelperCards::GetHand(state.Cards, 3)), "AS KS AH");
}

// A list longer than a deck moves the selection to the heap, in order, with the hints cleared.
TEST(CardValue, SelectionsLongerThanADeckKeepEveryCard) {
    CardList cards;
    for (int n = 0; n < 60; ++n) {
        // Statuses run 1, 2, 3 in turn, so dropping 3 keeps 40 of the 60 cards. Entry 2 of the
        // result is then n = 3 with status 1, and the last is n = 58 with status 2.
        cards.push_back(Card(n % 2 ? "AS" : "9H", n % 3 + 1));
        cards.back().IsStrike = true;
    }
    CardBuffer kept = GameHelperCards::Select(cards, [](const CardValue& card) { return card.Status() != 3; });
    ASSERT_EQ(kept.size(), 40u);
    EXPECT_TRUE(std::ranges::none_of(kept, &CardValue::IsStrike));
    EXPECT_EQ(kept[2].Status(), 1);
    EXPECT_EQ(kept[39].Status(), 2);

    kept.EraseIf([](const CardValue& card) { return card.Suit() == suit_S; });
    // Half of the 40 are spades; the 20 cards of status 3 appended below bring the size back to
    // 40.
    EXPECT_EQ(kept.size(), 20u);
    EXPECT_TRUE(std::ranges::all_of(kept, [](const CardValue& card) { return card.Suit() == suit_H; }));
    kept.AppendIf(cards, [](const CardValue& card) { return card.Status() == 3; });
    EXPECT_EQ(kept.size(), 40u);
    EXPECT_EQ(kept[39].Status(), 3);
    EXPECT_EQ(GameHelperCards::Filter(cards, [](const CardValue&) { return true; }).size(), cards.size());
}

using HandOrder = ClientHarness;

TEST_F(HandOrder, TrumpFirstThenTheSuitsEachFromTheAceDown) {
    const CardList hand = Cards("AS 9H KD 10C QH JS");
    EXPECT_EQ(Names(GameHelper::SortCards(hand, suit_H)), "QH 9H KD 10C AS JS");
    EXPECT_EQ(Names(GameHelper::SortCardsDirect(hand, suit_I)), "QH 9H KD 10C AS JS");
    EXPECT_EQ(Names(GameHelper::SortCardsDirect(hand, suit_S)), "AS JS QH 9H KD 10C");
    // This setting turns the whole order round, so the trump suit ends up last.
    Preferences().SetCardsSorting(1);
    EXPECT_EQ(Names(GameHelper::SortCards(hand, suit_H)), "JS AS 10C KD 9H QH");
    EXPECT_EQ(Names(GameHelper::SortCardsDirect(CardList(), suit_H)), "");
}

TEST_F(HandOrder, HiddenCardObjectsAreKeptOnlyWithoutATrump) {
    struct View {
        CardValue Shown;
        const CardValue& Value() const { return Shown; }
    };
    View open{Card("9S")}, hidden{Card("AS").CloneHidden()};
    const std::vector hand{&open, &hidden};
    // Without a trump the hidden card is kept and comes first; with one it is left out of the
    // result.
    EXPECT_THAT(GameHelper::SortCardsDirect(hand, suit_I), testing::ElementsAre(&hidden, &open));
    EXPECT_THAT(GameHelper::SortCardsDirect(hand, suit_H), testing::ElementsAre(&open));
}

} // namespace
} // namespace qv::test
