/*
 * Checks the place where discards lie in two slots before they go to the receiving hands.
 * ReceiveCard lays a dropped card into a slot, ReturnCardsImmediately compares the slots with the
 * command's cards, and StartGrab hands the cards out after a wait that depends on whose discard it
 * is. The slot can be read from the status of the card's value, 11 or 12, and the results from the
 * "return" and "discard" events. Rounds within one test empty the place and the event list first.
 */
#include "TableViewsFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace qv::test {
namespace {

using platform::Vector3;

// Used with a small tolerance, since a place reached by animation need not be equal to the last
// bit.
float Distance(Vector3 a, Vector3 b) {
    const Vector3 d{a.x - b.x, a.y - b.y, a.z - b.z};
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

class DiscardPlaceTest : public TableViewsFixture {
protected:
    DiscardPlaceTest() {
        BuildViews(1);
        for (int i = 0; i < 4; ++i) {
            platform::GameObject* object = PoolManager::GetObject("Card");
            Card* card = object->GetComponent<Card>();
            // A card from the pool may still carry the state of its last use, so it is reset
            // before it gets its value. Ids "0" to "3" match the indexes in cards, which lets the
            // tests name a card by either.
            card->SetDefaultState();
            card->SetValue(CardValue(std::to_string(i), 1, CardRank::rank_9, AllSuits[i]));
            card->SetIsOpened(true);
            card->GetTransform().SetPosition({static_cast<float>(60 * i), -250, -30});
            card->GetTransform().SetLocalScale(Vector3::All(0.52f));
            cards.push_back(card);
        }
    }

    int StatusOf(int card) const { return cards[card]->Value()->Status(); }
    // Keeps the order of the events, so a comparison also checks the order in which cards came
    // back.
    std::vector<std::string> Returned() const {
        std::vector<std::string> ids;
        for (const HandEvent& event : EventsOf("return"))
            ids.push_back(event.CardId);
        return ids;
    }

    CardViews cards;
};

TEST_F(DiscardPlaceTest, DropsFillTheOtherSlotSendAnOccupantBackSwapAndLayBack) {
    struct Drop {
        int Card;
        int Zone;
    };
    struct Case {
        std::string Name;
        std::vector<Drop> Drops;
        std::map<int, int> Statuses; // Card to slot status, for the cards left in the place.
        std::vector<std::string> Returned;
    };
    // In the first row card 1 is dropped on zone 1, where card 0 lies, and moves on to the empty
    // slot 12. In the second both slots are full, so card 2 takes slot 11 and card 0 goes back to
    // the hand. In the third the two cards swap, and none goes back.
    const Case cases[] = {
        {"onto the occupied left slot while the right one is empty", {{0, 1}, {1, 1}}, {{0, 11}, {1, 12}}, {}},
        {"onto an occupied slot while both are full", {{0, 1}, {1, 2}, {2, 1}}, {{2, 11}, {1, 12}}, {"0"}},
        {"a slot card onto the other, occupied slot", {{0, 1}, {1, 2}, {0, 2}}, {{0, 12}, {1, 11}}, {}},
        {"a slot card onto its own slot", {{0, 1}, {1, 2}, {0, 1}}, {{0, 11}, {1, 12}}, {}},
        {"a slot card onto the other, empty slot", {{0, 1}, {0, 2}}, {{0, 12}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Empties the slots left full by the former row. The events are cleared only afterwards,
        // and the statuses are set back to 1 so that no card still carries a slot number.
        place->ExtractCards();
        events.clear();
        for (int i = 0; i < 4; ++i)
            cards[i]->SetStatus(1);
        for (const Drop& drop : c.Drops)
            place->ReceiveCard(*cards[drop.Card], Anchor::Bot, drop.Zone);
        // Gives the cards time to reach their slots before their positions are measured.
        Advance(0.25);
        EXPECT_EQ(Returned(), c.Returned);
        ASSERT_EQ(place->Cards().size(), c.Statuses.size());
        for (const auto& [card, status] : c.Statuses) {
            SCOPED_TRACE(card);
            EXPECT_EQ(StatusOf(card), status);
            // Status 11 is position 0 and status 12 is position 1.
            EXPECT_LT(Distance(cards[card]->GetTransform().Position(), place->Positions[status - 11]->Position()), 0.01f);
            EXPECT_TRUE(cards[card]->IsValid()) << "may be dragged again";
        }
    }
}

TEST_F(DiscardPlaceTest, TheChoiceNamesTheReceivingSeatsOnCopies) {
    place->ReceiveCard(*cards[0], Anchor::Bot, 1);
    place->ReceiveCard(*cards[1], Anchor::Bot, 2);
    // The values returned carry the receiving seat as their status, 2 for slot 11 and 3 for slot
    // 12. They must be copies: writing the seat into the card itself would lose its slot.
    const CardList values = place->GetDiscardCardValues();
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0].Id(), "0");
    EXPECT_EQ(values[0].Status(), 2) << "the seat on the left";
    EXPECT_EQ(values[1].Id(), "1");
    EXPECT_EQ(values[1].Status(), 3) << "the seat on the right";
    EXPECT_EQ(StatusOf(0), 11) << "the slot card keeps its slot";
    EXPECT_EQ(StatusOf(1), 12);
    EXPECT_EQ(place->GetDiscardCardValues()[0].Status(), 2) << "a second reading is the same";
}

TEST_F(DiscardPlaceTest, TheCommandsCardsStayInTheSlotsAndOthersGoBackToTheHand) {
    struct Case {
        std::string Name;
        CardList Command;
        std::vector<std::string> Returned;
    };
    // The ids equal those of the cards in the slots but the statuses are seats, so the comparison
    // cannot count a different status as a different card.
    const CardValue first("0", 2, CardRank::rank_9, CardSuit::suit_S);
    const CardValue second("1", 3, CardRank::rank_9, CardSuit::suit_C);
    const CardValue other("3", 3, CardRank::rank_9, CardSuit::suit_H);
    // It is all or nothing: in the second case card 0 does match the command, yet both cards go
    // back because one of them does not.
    for (const Case& c : {Case{"the same cards", {first, second}, {}}, Case{"another card", {first, other}, {"0", "1"}},
                          Case{"no cards", {}, {"0", "1"}}}) {
        SCOPED_TRACE(c.Name);
        place->ExtractCards();
        events.clear();
        cards[0]->SetStatus(1);
        cards[1]->SetStatus(1);
        place->ReceiveCard(*cards[0], Anchor::Bot, 1);
        place->ReceiveCard(*cards[1], Anchor::Bot, 2);
        place->ReturnCardsImmediately(c.Command);
        EXPECT_EQ(Returned(), c.Returned);
        EXPECT_EQ(place->Cards().size(), c.Returned.empty() ? 2u : 0u);
    }
}

TEST_F(DiscardPlaceTest, TheLocalDeclarersCardsReachTheHandsOneSecondAfterTheCommand) {
    place->ReceiveOtherCard(*cards[0], Anchor::Bot, Anchor::Left, 0);
    place->ReceiveOtherCard(*cards[1], Anchor::Bot, Anchor::Right, 0.1f);
    place->StartGrab({CardValue("0", 2, CardRank::rank_9, CardSuit::suit_S),
                      CardValue("1", 3, CardRank::rank_9, CardSuit::suit_C)},
                     true);
    // Stops just short of one second; the following 0.04 s reaches 1.02 s, when both cards must
    // have been handed over together.
    Advance(0.98);
    EXPECT_TRUE(EventsOf("discard").empty());
    Advance(0.04);
    const auto taken = EventsOf("discard");
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0].CardId, "0");
    // The seat comes from the status of the command's value, not from the anchor given to
    // ReceiveOtherCard.
    EXPECT_EQ(taken[0].Seat, 2);
    EXPECT_EQ(taken[1].CardId, "1");
    EXPECT_EQ(taken[1].Seat, 3);
    EXPECT_TRUE(place->Cards().empty());
}

TEST_F(DiscardPlaceTest, AnotherDeclarersCardsWaitAtTheContainersAndReachTheHandsAtFourSeconds) {
    // The cards start closed and at one common point, so the check below can tell a card still
    // waiting from one already moving.
    for (Card* card : {cards[0].Get(), cards[1].Get()}) {
        card->SetIsOpened(false);
        card->GetTransform().SetPosition({-470, 60, -40});
    }
    place->ReceiveOtherCard(*cards[0], Anchor::Left, Anchor::Bot, 0);
    place->ReceiveOtherCard(*cards[1], Anchor::Left, Anchor::Right, 0.1f);
    place->StartGrab({CardValue("0", 1, CardRank::rank_9, CardSuit::suit_S),
                      CardValue("1", 3, CardRank::rank_9, CardSuit::suit_C)},
                     false);
    // Containers 0 and 3 belong to the receivers, Bot and Right, and are switched on as soon as
    // the grab starts.
    EXPECT_TRUE(placeAnim->AnchorContainers[0]->ActiveSelf());
    EXPECT_TRUE(placeAnim->AnchorContainers[3]->ActiveSelf());
    Advance(0.05);
    EXPECT_EQ(cards[1]->GetTransform().Position(), Vector3(-470, 60, -40)) << "the second card waits 0.1 s";
    EXPECT_NE(cards[0]->GetTransform().Position(), Vector3(-470, 60, -40));
    // Brings the total to 2.21 s. By then both cards lie at the containers, and no hand has been
    // given anything.
    Advance(2.2 - 0.05 + 0.01);
    EXPECT_LT(Distance(cards[0]->GetTransform().Position(), placeAnim->AnchorPositions2[0]->Position()), 0.01f);
    EXPECT_LT(Distance(cards[1]->GetTransform().Position(), placeAnim->AnchorPositions2[3]->Position()), 0.01f);
    EXPECT_TRUE(EventsOf("discard").empty());
    Advance(0.25);
    EXPECT_FLOAT_EQ(placeAnim->AnchorBackgrounds[3]->GetColor().a, 1) << "faded in from 2.2 s to 2.4 s";
    // From 2.46 s this leads to 3.98 s, and the next step to 4.02 s, around the hand-over at four
    // seconds.
    Advance(3.98 - 2.46);
    EXPECT_TRUE(EventsOf("discard").empty());
    Advance(0.04);
    const auto taken = EventsOf("discard");
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0].Seat, 1);
    EXPECT_EQ(taken[1].Seat, 3);
}

TEST_F(DiscardPlaceTest, AResetCancelsTheHandingOutAndReturnsTheCardsToThePool) {
    place->ReceiveOtherCard(*cards[0], Anchor::Left, Anchor::Bot, 0);
    place->StartGrab({CardValue("0", 1, CardRank::rank_9, CardSuit::suit_S)}, false);
    // The reset falls in the middle of the wait, with the hand-over still pending.
    Advance(0.5);
    place->SetDefaultState();
    EXPECT_TRUE(place->Cards().empty());
    EXPECT_FALSE(cards[0]->GetGameObject().ActiveSelf());
    // Passes the four-second mark, so a hand-over that had survived the reset would be recorded
    // here.
    Advance(5);
    EXPECT_TRUE(EventsOf("discard").empty());
    EXPECT_FALSE(placeAnim->AnchorContainers[0]->ActiveSelf());
}

} // namespace
} // namespace qv::test
