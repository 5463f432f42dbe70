/*
 * Plays deals and collections on the deck and checks who gets which card, when, from where, and
 * how many cards the pool hands out. DealStart builds or reuses a stack and sends it to its place;
 * on arrival the hands record "deal" events with their delays and the widow takes its three cards,
 * and "grab" events mark the end. CollectCards brings dealt cards back, so the next deal starts
 * from them. The event list must be cleared between rounds, because the wait for an arrival ends
 * at the first "deal" found in it.
 */
#include "TableViewsFixture.h"
#include "core/screen/CameraScaler.h"
#include "platform/graphics/Screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace qv::test {
namespace {

using platform::Ref;

class DeckTest : public TableViewsFixture {
protected:
    DeckTest() { BuildViews(1); }

    // Starts a deal and steps until the stack has arrived; returns the stack's order and the wait.
    struct Started {
        std::vector<Ref<Card>> Stack;
        double Arrival = 0;
    };
    // The widow's ids start 21 after firstId: with 100 they start at 121. A second deal with a
    // higher firstId can thus be told from the first by its ids.
    Started StartDeal(int dealer, Anchor anchor, int firstId = 0) {
        const double start = Now();
        deck->DealStart(24, DealHands(firstId), DealWidow(firstId + 21), dealer, anchor, 1);
        // The order is copied before the wait, since the deck holds no cards any more once they
        // have been dealt out.
        Started started{{deck->Cards().begin(), deck->Cards().end()}, 0};
        EXPECT_TRUE(StepUntil([&] { return !EventsOf("deal").empty(); }, 2));
        started.Arrival = Now() - start;
        return started;
    }
};

TEST_F(DeckTest, DealsFromTheSeatAfterTheDealerWithAWidowCardAfterTheSeventhThirteenthAndNineteenth) {
    struct Case {
        int Dealer;
        Anchor DealerAnchor;
        int FirstSeat;
    };
    // The first seat is the one after the dealer, wrapping from 3 to 1.
    for (const Case c : {Case{3, Anchor::Right, 1}, Case{1, Anchor::Bot, 2}, Case{2, Anchor::Left, 3}}) {
        SCOPED_TRACE(c.Dealer);
        // Without this the next StartDeal would find the former round's events and return before
        // its stack had arrived.
        events.clear();
        deck->SetDefaultState();
        widow->SetDefaultState();
        const Started started = StartDeal(c.Dealer, c.DealerAnchor);
        const auto dealt = EventsOf("deal");
        ASSERT_EQ(dealt.size(), 21u);
        ASSERT_EQ(started.Stack.size(), 24u);

        // The stack is dealt from the top: the widow takes the 8th, 15th and 22nd card, the hands the rest in turn.
        std::vector<Ref<Card>> handOrder;
        for (int i = 0; i < 24; ++i)
            if (i != 7 && i != 14 && i != 21)
                handOrder.push_back(started.Stack[i]);
        for (int i = 0; i < 21; ++i) {
            SCOPED_TRACE(i);
            // With first seat 2 the seats run 2, 3, 1 and so on: for i = 2, (2 - 1 + 2) % 3 + 1 =
            // 1.
            const int seat = (c.FirstSeat - 1 + i) % 3 + 1;
            EXPECT_EQ(dealt[i].Seat, seat);
            EXPECT_EQ(dealt[i].Card.Get(), handOrder[i].Get());
            EXPECT_EQ(dealt[i].Index, i);
            ASSERT_TRUE(dealt[i].Card->Value());
            EXPECT_EQ(dealt[i].Card->Value()->Status(), seat);
            // Turns the hand card's number into its place in the stack by adding the widow cards
            // dealt before it. Card i = 7 is at place 8 and starts after 1.4 s; i = 20 is at place
            // 23 and starts after 4.025 s.
            const int place = i + (i > 6) + (i > 12) + (i > 18);
            EXPECT_NEAR(dealt[i].Delay, place * 0.175f, 1e-4);
        }
        ASSERT_EQ(widow->Cards().size(), 3u);
        const char* widowIds[] = {"21", "22", "23"};
        for (int w = 0; w < 3; ++w) {
            // The widow's cards come from stack places 7, 14 and 21, counted from 0, and keep that
            // order.
            EXPECT_EQ(widow->Cards()[w].Get(), started.Stack[7 * (w + 1)].Get());
            EXPECT_EQ(widow->Cards()[w]->Value()->Id(), widowIds[w]);
        }
        EXPECT_NEAR(dealt.back().Delay, 4.025f, 1e-4) << "the 24th card";
        EXPECT_EQ(deck->CardsCount(), 0);
    }
}

TEST_F(DeckTest, ANewStackArrivesIn032sAndTheDealEndsFiveAndAFifthSecondsLater) {
    const Started started = StartDeal(3, Anchor::Right);
    EXPECT_NEAR(started.Arrival, 0.32, 0.02);
    EXPECT_EQ(CardsInUse(), 24);
    const double arrived = Now();
    // Stops at 5.17 s after the arrival; the next 0.05 s crosses the expected 5.2 s.
    Advance(5.2 - (Now() - arrived) - 0.03);
    EXPECT_TRUE(EventsOf("grab").empty());
    Advance(0.05);
    const auto grabs = EventsOf("grab");
    ASSERT_EQ(grabs.size(), 3u);
    EXPECT_NEAR(grabs[0].Time - arrived, 5.2, 0.02);
}

TEST_F(DeckTest, WithTheSafeAreaOffCentreANewStackStopsShiftedAndAMovedOneDoesNot) {
    platform::Screen& screen = platform::Service<platform::Screen>();
    screen.SetSize(2100, 1000);
    // An inset on one side only moves the safe centre away from 0. The check below needs a shift
    // well above the tolerance of 1e-3, or the two stops could not be told apart.
    screen.SetSafeInsets({.Left = 100});
    Step();
    const float cs = CameraScaler::SafeCenter();
    ASSERT_GT(std::abs(cs), 1);

    StartDeal(1, Anchor::Bot);
    const platform::Vector3 arrived = deck->GetTransform().Position();
    Advance(5.3);
    // The dealt cards are gathered from the events, so this has to happen before the list is
    // cleared for the second deal.
    CardViews handCards;
    for (const HandEvent& event : EventsOf("deal"))
        handCards.push_back(event.Card);
    // All 24 cards go back to the deck, so the next deal moves this stack instead of bringing in a
    // new one.
    deck->CollectCards(handCards, {}, widow->ExtractCards(), {}, Anchor::Bot, false);
    Advance(1.5);
    events.clear();
    StartDeal(1, Anchor::Bot, 100);
    const platform::Vector3 moved = deck->GetTransform().Position();

    const float w = CameraScaler::SafeWidhtExpand640();
    // Only the new stack's stop contains the safe centre; y, z and the distance w / 2 - 293 are
    // the same for both.
    EXPECT_NEAR(arrived.x, cs - (w / 2 - 293), 1e-3);
    EXPECT_NEAR(moved.x, -(w / 2 - 293), 1e-3);
    for (const platform::Vector3& at : {arrived, moved}) {
        EXPECT_NEAR(at.y, -245, 1e-3);
        EXPECT_NEAR(at.z, -250, 1e-3);
    }
    EXPECT_NEAR(deck->GetTransform().LocalScale().x, 1, 1e-4);
}

TEST_F(DeckTest, TheStackLiesFaceDownWithTheTopCardNearestTheViewer) {
    // DealStart is called directly, as StartDeal would return only after the stack had been dealt
    // out.
    deck->DealStart(24, DealHands(), DealWidow(), 3, Anchor::Right, 1);
    ASSERT_EQ(deck->CardsCount(), 24);
    for (int i = 0; i < 24; ++i) {
        SCOPED_TRACE(i);
        const Card& card = *deck->Cards()[i];
        const platform::Transform& transform = card.GetTransform();
        EXPECT_EQ(card.GetGameObject().Parent(), &deck->GetGameObject());
        // The top card, index 0, lies at z = -23 and the bottom one at 0, so a smaller z is nearer
        // to the viewer.
        EXPECT_FLOAT_EQ(transform.LocalPosition().z, static_cast<float>(i - 23));
        // The sideways scatter may reach 0.7 * 23 * 0.7 + 5, about 16.3.
        EXPECT_LE(std::abs(transform.LocalPosition().x), 0.7f * 23 * 0.7f + 5);
        EXPECT_NEAR(transform.LocalEulerAngles().y, 180, 1e-3);
        EXPECT_FALSE(card.IsOpened());
        EXPECT_FALSE(card.IsValid());
    }
}

// Cards collected after a deal: the dealt hand cards (the first `handCards` of them) and the widow.
TEST_F(DeckTest, ADealAfterACollectionReusesAFullStackAndRebuildsASmallerOne) {
    struct Case {
        int HandCards;
        bool Reused;
    };
    // With the three widow cards these make stacks of 24, 22 and 20. Only the full one may be
    // dealt again.
    for (const Case c : {Case{21, true}, Case{19, false}, Case{17, false}}) {
        SCOPED_TRACE(c.HandCards);
        events.clear();
        deck->SetDefaultState();
        widow->SetDefaultState();
        StartDeal(3, Anchor::Right);
        Advance(5.3);
        CardViews handCards;
        for (const HandEvent& event : EventsOf("deal"))
            if (static_cast<int>(handCards.size()) < c.HandCards)
                handCards.push_back(event.Card);
        const CardViews widowCards = widow->ExtractCards();
        deck->CollectCards(handCards, {}, widowCards, {}, Anchor::Bot, true);
        ASSERT_EQ(deck->CardsCount(), c.HandCards + 3);
        Advance(1.5);
        // The card pointers are noted before the next deal empties the deck, so that dealt cards
        // can be looked up by identity.
        const std::set<Card*> collected = [&] {
            std::set<Card*> cards;
            for (const auto& card : deck->Cards())
                cards.insert(card.Get());
            return cards;
        }();
        // Serves as a base, so that the checks below do not depend on how many cards earlier
        // rounds left in use.
        const int inUse = CardsInUse();

        events.clear();
        const Started started = StartDeal(1, Anchor::Bot, 100);
        EXPECT_NEAR(started.Arrival, c.Reused ? 0.48 : 0.32, 0.02);
        const auto dealt = EventsOf("deal");
        ASSERT_EQ(dealt.size(), 21u);
        for (const HandEvent& event : dealt)
            EXPECT_GE(std::stoi(event.CardId), 100) << "a value of the new deal";
        if (c.Reused) {
            EXPECT_EQ(CardsInUse(), inUse) << "no card from the pool";
            for (const HandEvent& event : dealt)
                EXPECT_EQ(collected.count(event.Card.Get()), 1u);
        } else {
            // For 19 hand cards, 22 go back and 24 come, so the number in use grows by 2; for 17
            // it grows by 4.
            EXPECT_EQ(CardsInUse(), inUse - (c.HandCards + 3) + 24) << "the small stack went back, a new one came";
        }
        EXPECT_EQ(widow->Cards().size(), 3u);
    }
}

TEST_F(DeckTest, AFullStateDuringTheDealCancelsTheDealEndAndReturnsTheStack) {
    // One reset falls before the arrival at about 0.32 s and one after it, while cards are being
    // dealt.
    for (const double at : {0.2, 1.0}) {
        SCOPED_TRACE(at);
        events.clear();
        widow->SetDefaultState();
        deck->DealStart(24, DealHands(), DealWidow(), 3, Anchor::Right, 1);
        const std::vector<Ref<Card>> stack(deck->Cards().begin(), deck->Cards().end());
        Advance(at);
        // Noted before the reset, because it decides what to expect: before the arrival the whole
        // stack is still the deck's to return, afterwards the cards have been passed on.
        const bool arrived = !EventsOf("deal").empty();
        deck->SetDefaultState();
        EXPECT_EQ(deck->CardsCount(), 0);
        if (!arrived) {
            for (const auto& card : stack)
                EXPECT_FALSE(card->GetGameObject().ActiveSelf()) << "back in the pool";
        }
        // Long enough to pass the moment at which the deal would have ended, about 5.5 s after its
        // start, so a pending end would show up as a "grab" event.
        Advance(6);
        EXPECT_EQ(EventsOf("deal").empty(), !arrived);
        EXPECT_TRUE(EventsOf("grab").empty());
        EXPECT_NEAR(deck->GetTransform().Position().y, 2000, 1e-3) << "off screen";
    }
}

TEST_F(DeckTest, ACollectionLandsBottomCardFirstAndEndsAfter135s) {
    CardViews cards;
    for (int i = 0; i < 24; ++i) {
        platform::GameObject* object = PoolManager::GetObject("Card");
        ASSERT_NE(object, nullptr);
        Card* card = object->GetComponent<Card>();
        card->SetDefaultState();
        card->SetValue(CardValue(std::to_string(i), 1, CardRank::rank_9, CardSuit::suit_S));
        card->SetIsOpened(true);
        // The cards start spread from x = -200 to x = 30, away from the deck, so that they have a
        // way to travel.
        card->GetTransform().SetPosition({static_cast<float>(10 * i) - 200, -200, -10});
        cards.push_back(card);
    }
    // Twenty cards are passed as hand cards and the last four as the widow's.
    deck->CollectCards(CardViews(cards.begin(), cards.begin() + 20), {}, CardViews(cards.begin() + 20, cards.end()), {},
                       Anchor::Bot, false);
    ASSERT_EQ(deck->CardsCount(), 24);
    EXPECT_EQ(deck->Cards().back().Get(), cards.back().Get()) << "the widow's cards lie at the bottom";
    Advance(0.25);
    EXPECT_FALSE(deck->Cards().back()->IsAnimated()) << "the bottom card has landed";
    EXPECT_TRUE(deck->Cards().front()->IsAnimated());
    // Brings the time to 1.32 s; the 0.06 s below takes it to 1.38 s, so the end is caught between
    // the two.
    Advance(1.35 - 0.25 - 0.03);
    EXPECT_TRUE(deck->Cards().front()->IsAnimated()) << "the top card is still on its way";
    Advance(0.06);
    for (const auto& card : deck->Cards()) {
        EXPECT_FALSE(card->IsAnimated());
        EXPECT_FALSE(card->IsOpened());
        EXPECT_EQ(card->GetGameObject().Parent(), &deck->GetGameObject());
    }
}

} // namespace
} // namespace qv::test
