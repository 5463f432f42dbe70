/*
 * Checks where a player's hand puts its cards and which shadow, angle, order and group they get.
 * The tests follow one path: preferences first, then MakeHand for a seat, then SetCards, which
 * builds the row and, at the user's own seat, sorts it. RebulidCards repeats the layout on cards
 * already held, with or without animation. Expected rows are lists indexed by a card's place in
 * the hand, so one list of positions and one of shadow names describe a whole row. Loops over
 * cases share one fixture, so the order of setup and reset inside them matters.
 */
#include "HandFixture.h"

#include <cmath>

namespace qv::test {
namespace {

using namespace platform;
using enum CardSuit;
using enum CardRank;

class PlayerHandLayoutTest : public HandFixture {
protected:
    // `counts` cards of hearts, diamonds, clubs and spades in turn, the highest first.
    static CardList Suits(std::initializer_list<int> counts) {
        // The position of a count in the list picks the suit, so a zero skips a suit and more than
        // four counts would read past this array. A count may not exceed six, the number of ranks
        // below.
        constexpr CardSuit suits[] = {suit_H, suit_D, suit_C, suit_S};
        constexpr CardRank ranks[] = {rank_A, rank_10, rank_K, rank_Q, rank_J, rank_9};
        CardList cards;
        // Ids run on across the suits while ranks restart with each: {2, 1} gives ids 0 and 1 for
        // the ace and ten of hearts, then id 2 for the ace of diamonds.
        int id = 0;
        int suit = 0;
        for (const int count : counts) {
            for (int i = 0; i < count; ++i)
                cards.push_back(Value(id++, ranks[i], suits[suit]));
            ++suit;
        }
        return cards;
    }

    // Turns the gaps between neighbours into absolute positions, so n gaps describe n + 1 cards:
    // x0 = -100 with {25, 0} gives -100, -75, -75.
    static std::vector<float> Steps(float x0, std::vector<float> advances) {
        std::vector<float> xs{x0};
        for (const float advance : advances)
            xs.push_back(xs.back() + advance);
        return xs;
    }

    static void ExpectXs(const PlayerHand& hand, const std::vector<float>& expected) {
        const std::vector<float> xs = Xs(hand);
        // The sizes must match before the loop indexes both lists. A failed ASSERT returns from
        // this helper only; the calling test goes on.
        ASSERT_EQ(xs.size(), expected.size());
        for (std::size_t k = 0; k < xs.size(); ++k)
            EXPECT_NEAR(xs[k], expected[k], 0.01f) << "card " << k;
    }
};

// A row with one constant step: Even(3, -105, 105) is -105, 0, 105.
std::vector<float> Even(int n, float x0, float step) {
    std::vector<float> xs;
    for (int k = 0; k < n; ++k)
        xs.push_back(x0 + step * static_cast<float>(k));
    return xs;
}

// The first card has no neighbour on its left, so its shadow is given apart from the others.
std::vector<std::string> Repeat(int n, const std::string& shadow, const std::string& first) {
    std::vector<std::string> shadows(static_cast<std::size_t>(n), shadow);
    // With n = 0 there is no element to overwrite.
    if (n > 0)
        shadows[0] = first;
    return shadows;
}

TEST_F(PlayerHandLayoutTest, TheUsersHandSpansTheSafeWidthLessTheSeatsRoom) {
    // The width is measured in units of a 1138 by 640 layout, and 362 of them are kept free: 1138
    // - 362 = 776. The wider 1334 by 750 screen is scaled by height and gains a fraction, 776.35.
    // On 1024 by 768 scaling by height would leave only about 491, yet the full 776 is expected.
    const std::tuple<int, int, float> screens[] = {{1138, 640, 776}, {1334, 750, 1334.0f * 640 / 750 - 362}, {1024, 768, 776}};
    for (const auto& [width, height, expected] : screens) {
        Service<Screen>().SetSize(width, height);
        EXPECT_NEAR(MakeHand(Anchor::Bot).ContainerWidth, expected, 0.01f) << width;
        // The other seats have a fixed width that does not follow the screen.
        EXPECT_FLOAT_EQ(MakeHand(Anchor::Left).ContainerWidth, 500) << width;
    }
}

TEST_F(PlayerHandLayoutTest, ARowLaysEachCardAtItsPlaceAndShadow) {
    // Xs and Shadows are both indexed by the card's place from the left, and Width replaces the
    // one MakeHand derives from the screen.
    struct Case {
        const char* Name;
        Anchor Seat;
        bool Grouped;
        float Width;
        CardList Cards;
        std::vector<float> Xs;
        std::vector<std::string> Shadows;
    };
    // Card centres may span the width less 100: 776 gives -338 to 338. Seven cards at the full
    // step of 105 need 630 and fit; ten would need 945, so they spread at 676 / 9. In a grouped
    // row the full step separates the suits and the rest is shared inside them: at width 450 with
    // two suits of four, (350 - 105) / 6 is about 40.8, between the bounds of 25 and 47.
    const Case cases[] = {
        {"plain row that fits", Anchor::Bot, false, 776, Run(7), Even(7, -317.5f, 105), Repeat(7, "none", "none")},
        {"plain row spread", Anchor::Bot, false, 776, Run(10), Even(10, -338, 676.0f / 9), Repeat(10, "left", "none")},
        {"one card grouped", Anchor::Bot, true, 776, Run(1), {0}, {"none"}},
        // Four runs, D = 6: the in-group step would be 60.2, so it stays 47 and the row is centred.
        {"grouped, wide", Anchor::Bot, true, 776, Suits({3, 3, 2, 2}),
         Steps(-298.5f, {47, 47, 105, 47, 47, 105, 47, 105, 47}),
         {"none", "left", "left", "none", "left", "left", "none", "left", "none", "left"}},
        // The in-group step would be 11.9: neighbours keep 25 and the suits close up until the row spans 300.
        {"grouped, narrow", Anchor::Bot, true, 300, Suits({5, 5}), Steps(-100, {25, 25, 25, 25, 0, 25, 25, 25, 25}),
         Repeat(10, "left", "none")},
        // Between the bounds, the in-group step fills the width from the left edge.
        {"grouped, filled", Anchor::Bot, true, 450, Suits({4, 4}),
         Steps(-175, {245.0f / 6, 245.0f / 6, 245.0f / 6, 105, 245.0f / 6, 245.0f / 6, 245.0f / 6}),
         {"none", "left", "left", "left", "none", "left", "left", "left"}},
        {"no two of a suit, centred", Anchor::Bot, true, 776, Suits({1, 1, 1}), Even(3, -105, 105),
         Repeat(3, "none", "none")},
        {"no two of a suit, tight", Anchor::Bot, true, 180, Suits({1, 1, 1, 1}), Steps(-40, {105, 105, 105}),
         Repeat(4, "none", "none")},
        {"other seat, fits", Anchor::Left, false, 500, Run(4), Even(4, -160, 105), Repeat(4, "other", "other")},
        {"other seat, spread", Anchor::Right, false, 500, Run(8), Even(8, -200, 400.0f / 7),
         Repeat(8, "other", "other")},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        Preferences().SetCardsSortingGroups(test.Grouped);
        PlayerHand& hand = MakeHand(test.Seat);
        // Set after MakeHand, which fills in its own width, and before SetCards, which lays out
        // the row from it.
        hand.ContainerWidth = test.Width;
        hand.SetCards(test.Cards, suit_I);
        ExpectXs(hand, test.Xs);
        EXPECT_EQ(Shadows(hand), test.Shadows);
        // Depth depends only on the place in the row, not on the spacing: the tenth card lies at
        // -45.
        for (int k = 0; k < hand.CardsCount(); ++k)
            EXPECT_FLOAT_EQ(hand.Cards()[static_cast<std::size_t>(k)]->GetTransform().LocalPosition().z,
                            -5.0f * static_cast<float>(k));
        // The cards of this case must not be left in the hand when the next case starts.
        hand.SetDefaultState();
    }
}

TEST_F(PlayerHandLayoutTest, GroupsNumberTheSuitRunsFromOne) {
    Preferences().SetCardsSortingGroups(true);
    PlayerHand& hand = MakeHand(Anchor::Bot);
    hand.SetCards(Suits({2, 1, 3}), suit_I);
    std::vector<int> groups;
    for (const Card* card : hand.Cards())
        groups.push_back(card->Group);
    // The number goes up where the suit changes: two hearts take 1, the single diamond 2 and the
    // three clubs 3.
    EXPECT_EQ(groups, (std::vector<int>{1, 1, 2, 3, 3, 3}));
}

TEST_F(PlayerHandLayoutTest, TheRebuildFromACommandFacesScalesAndSortsTheCards) {
    // A♠, 9♥, K♦, 10♣, Q♥, J♠.
    const CardList cards = {Value(0, rank_A, suit_S), Value(1, rank_9, suit_H), Value(2, rank_K, suit_D),
                            Value(3, rank_10, suit_C), Value(4, rank_Q, suit_H), Value(5, rank_J, suit_S)};
    // Sorting 0 puts the trump first, then the remaining suits in the order hearts, diamonds,
    // clubs, spades, each from high to low. Sorting 1 is the exact mirror of that row. With spades
    // as trump they move to the front and the others keep their order.
    const std::tuple<int, CardSuit, std::string> sortings[] = {
        {0, suit_H, "rank_Q suit_H,rank_9 suit_H,rank_K suit_D,rank_10 suit_C,rank_A suit_S,rank_J suit_S"},
        {1, suit_H, "rank_J suit_S,rank_A suit_S,rank_10 suit_C,rank_K suit_D,rank_9 suit_H,rank_Q suit_H"},
        {0, suit_S, "rank_A suit_S,rank_J suit_S,rank_Q suit_H,rank_9 suit_H,rank_K suit_D,rank_10 suit_C"},
    };
    for (const auto& [sorting, trump, order] : sortings) {
        Preferences().SetCardsSorting(sorting);
        PlayerHand& hand = MakeHand(Anchor::Bot, {0, -250, 0}, 0.52f);
        hand.SetCards(cards, trump);
        EXPECT_EQ(Codes(hand), order);
        for (const Card* card : hand.Cards()) {
            EXPECT_TRUE(card->IsOpened());
            // A fresh hand is face up but not yet playable; the drag test further down relies on
            // this.
            EXPECT_FALSE(card->IsValid());
            EXPECT_EQ(card->CardAnimation->CurrentMeshState(), CardAnimation::MeshState::DoubleSided);
            EXPECT_EQ(card->GetTransform().LocalScale(), Vector3::All(0.52f));
            EXPECT_NEAR(card->GetTransform().EulerAngles().y, 180, 0.01f);
            EXPECT_EQ(card->GetGameObject().Parent(), &hand.CardsContainer->GetGameObject());
        }
        EXPECT_EQ(hand.CardsContainer->Position(), (Vector3{0, -250, 0}));
    }

    // The same sorting and trump reordered the user's hand above; another seat must keep the order
    // of the command, with its cards face down and one-sided.
    Preferences().SetCardsSorting(0);
    PlayerHand& other = MakeHand(Anchor::Left);
    other.SetCards(cards, suit_H);
    EXPECT_EQ(Codes(other), "rank_A suit_S,rank_9 suit_H,rank_K suit_D,rank_10 suit_C,rank_Q suit_H,rank_J suit_S");
    for (const Card* card : other.Cards()) {
        EXPECT_FALSE(card->IsOpened());
        EXPECT_EQ(card->CardAnimation->CurrentMeshState(), CardAnimation::MeshState::OneSided);
        EXPECT_NEAR(card->GetTransform().EulerAngles().y, 0, 0.01f);
    }
}

TEST_F(PlayerHandLayoutTest, SortingKeepsACardWithoutASuitAtTheEnd) {
    PlayerHand& hand = MakeHand(Anchor::Bot);
    CardValue hidden = Value(7, rank_K, suit_S);
    hidden.Hide();
    hand.SetCards({hidden, Value(1, rank_9, suit_H), Value(2, rank_A, suit_S), Value(3, rank_A, suit_H)}, suit_S);
    // The trump first; the hidden card, which no suit takes, stays in the hand.
    EXPECT_EQ(Ids(hand.Cards()), "2,3,1,7");
    // Once its value is gone this card has no id to be found by, so it is remembered by address.
    const Card* blank = hand.Cards()[0];
    hand.Cards()[0]->SetValue(std::nullopt);
    // Hearts now lead with ids 3 and 1. The two cards without a suit follow in the order they had:
    // the blanked one from place 0, then the hidden one from place 3.
    hand.SortCardsByRank(suit_H);
    ASSERT_EQ(hand.CardsCount(), 4);
    EXPECT_EQ(Ids({hand.Cards()[0], hand.Cards()[1]}), "3,1");
    EXPECT_EQ(hand.Cards()[2].Get(), blank);
    // Hiding a value takes away its suit but keeps its id.
    EXPECT_EQ(hand.Cards()[3]->Value()->Id(), "7");
}

TEST_F(PlayerHandLayoutTest, ARebuildReturnsTheCardsItHeldToThePool) {
    PlayerHand& hand = MakeHand(Anchor::Left);
    hand.SetCards(Run(5), suit_I);
    // A copy, because the next SetCards replaces the hand's own list.
    const PlayerHand::CardRefs before = hand.Cards();
    hand.SetCards(Run(2, 10), suit_I);
    EXPECT_EQ(hand.CardsCount(), 2);
    int pooled = 0;
    // A pooled card is inactive and has no parent; both must hold for it to count.
    for (const Card* card : before)
        pooled += !card->GetGameObject().ActiveSelf() && !card->GetGameObject().Parent() ? 1 : 0;
    // The pool hands out its first free objects, so two of them serve again.
    EXPECT_EQ(pooled, 3);
}

TEST_F(PlayerHandLayoutTest, AnAnimatedRelayoutTurnsTheStoredAnglesTheShortWayRound) {
    struct Case {
        Anchor Seat;
        Vector3 Before;
        Vector3 After;
    };
    // When a card has to turn over, y goes between 0 and 180 and z is mirrored to 360 - z, so 30
    // becomes 330; x is left alone. A card that already faces the right way, or stands at some
    // other y, keeps its angles.
    const Case cases[] = {
        {Anchor::Bot, {10, 0, 30}, {10, 180, 330}},
        {Anchor::Bot, {0, 0, -30}, {0, 180, 30}},   // Stored as 330.
        {Anchor::Bot, {0, 180, 30}, {0, 180, 30}},  // Already facing up.
        {Anchor::Bot, {0, 90, 30}, {0, 90, 30}},    // Neither 0 nor 180.
        {Anchor::Left, {0, 180, 30}, {0, 0, 330}},
        {Anchor::Right, {0, 0, 30}, {0, 0, 30}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(test.Seat) << " " << test.Before.y << " " << test.Before.z);
        PlayerHand& hand = MakeHand(test.Seat);
        hand.SetCards(Run(1), suit_I);
        Card& card = *hand.Cards().front();
        card.GetTransform().SetLocalEulerAngles(test.Before);
        // No time passes before the angles are read, so these are the values the animation starts
        // from.
        hand.RebulidCards(true);
        const Vector3 angles = card.GetTransform().LocalEulerAngles();
        EXPECT_NEAR(angles.x, test.After.x, 0.01f);
        EXPECT_NEAR(angles.y, test.After.y, 0.01f);
        EXPECT_NEAR(angles.z, test.After.z, 0.01f);
        hand.SetDefaultState();
    }
}

TEST_F(PlayerHandLayoutTest, AnAnimatedRelayoutEndsInPlaceAndLeavesTheDraggedCardsShadow) {
    struct Case {
        const char* Name;
        bool Grouped;
        CardList Cards;
        std::vector<std::string> Shadows; // Card 3 is being dragged when the relayout ends.
    };
    // The dragged card does not get the left shadow of its neighbours: it reads other in the plain
    // row and none in the grouped one. The none at place 5 of the grouped row has another cause,
    // as the second suit begins there.
    const Case cases[] = {
        {"plain", false, Run(10), {"none", "left", "left", "other", "left", "left", "left", "left", "left", "left"}},
        {"grouped", true, Suits({5, 5}), {"none", "left", "left", "none", "left", "none", "left", "left", "left", "left"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        Preferences().SetCardsSortingGroups(test.Grouped);
        PlayerHand& hand = MakeHand(Anchor::Bot);
        hand.ContainerWidth = 776;
        hand.SetCards(test.Cards, suit_I);
        const std::vector<float> rest = Xs(hand);
        // Moves the cards off their places and strips their shadows, so the final state can only
        // come from the relayout.
        for (Card* card : hand.Cards()) {
            card->GetTransform().SetLocalPosition({0, 100, 0});
            card->CardAnimation->HideShadowImmediately();
        }
        Card& dragged = *hand.Cards()[3];
        dragged.CardDrag->OnMouseDrag(); // Invalid, so it only marks the drag.
        ASSERT_TRUE(dragged.CardDrag->Drag());
        hand.RebulidCards(true);
        EXPECT_TRUE(hand.Cards().front()->IsAnimated());
        // Long enough for the moves to finish, which the IsAnimated checks before and after
        // confirm.
        Advance(0.35);
        ExpectXs(hand, rest);
        EXPECT_EQ(Shadows(hand), test.Shadows);
        for (const Card* card : hand.Cards()) {
            EXPECT_FALSE(card->IsAnimated());
            EXPECT_FLOAT_EQ(card->CardAnimation->Bend->Angle, 0);
        }
        hand.SetDefaultState();
    }
}

TEST_F(PlayerHandLayoutTest, WithoutAnimationTheFirstShadowPassesOnWhileLeadingCardsStillMove) {
    Preferences().SetCardsSortingGroups(false);
    PlayerHand& hand = MakeHand(Anchor::Bot);
    hand.ContainerWidth = 776;
    hand.SetCards(Run(10), suit_I);
    // Both moves last a second and no time passes, so cards 0 and 1 are still on their way during
    // the relayout. Card 2 is then the first one at rest and goes without a left shadow, as the
    // first card of a row does.
    for (int k : {0, 1})
        hand.Cards()[static_cast<std::size_t>(k)]->CardAnimation->PlayAnimation(
            {.AnimationName = CardAnimType::move, .DestinationPosition = {0, 0, 0}, .Duration = 1});
    hand.RebulidCards(false);
    EXPECT_EQ(Shadows(hand), (std::vector<std::string>{"none", "none", "none", "left", "left", "left", "left", "left",
                                                        "left", "left"}));
}

TEST_F(PlayerHandLayoutTest, TheNextCardsShadowGoesWhenACardIsPickedUp) {
    Preferences().SetCardsSortingGroups(false);
    PlayerHand& hand = MakeHand(Anchor::Bot);
    hand.ContainerWidth = 776;
    hand.SetCards(Run(10), suit_I);
    // Only the right-hand neighbour of the picked card loses its shadow; the last card, 9, has
    // none to affect.
    const std::tuple<int, std::vector<int>> cases[] = {{2, {3}}, {9, {}}, {0, {1}}};
    for (const auto& [picked, hidden] : cases) {
        // Restores the shadow hidden by the previous case.
        hand.RebulidCards(false);
        hand.HideShadowForNextCard(*hand.Cards()[static_cast<std::size_t>(picked)]);
        // Starts at 1 because the first card has no left shadow in any case.
        for (int k = 1; k < 10; ++k) {
            const bool gone = std::ranges::find(hidden, k) != hidden.end();
            EXPECT_EQ(ShadowOf(*hand.Cards()[static_cast<std::size_t>(k)]), gone ? "none" : "left")
                << picked << " " << k;
        }
    }
    hand.HideShadowsForMain();
    EXPECT_EQ(Shadows(hand), std::vector<std::string>(10, "table"));
}

} // namespace
} // namespace qv::test
