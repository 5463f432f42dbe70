/*
 * Drives PlayerHand through a deal, the widow, discards, a retake, a marriage and a hit, using
 * pooled cards and a clock that the tests advance by hand. A typical test fills a hand, sends it
 * one request, checks the order and the marks at once, then advances to just before and just after
 * the delayed step. Cards are named by their ids, which survive hiding, so an expected string such
 * as "0,1,2" describes a hand even when its faces are gone. The later tests seat three hands at a
 * real table controller, because sending a card on needs seats and receivers; two journals stand
 * in for the discard place and the trick.
 */
#include "HandFixture.h"
#include "core/debug/QDebug.h"
#include "table/Quorvane.h"
#include "table/views/PlayerView.h"

namespace qv::test {
namespace {

using namespace platform;
using enum CardSuit;
using enum CardRank;

class PlayerHandCardsTest : public HandFixture {
protected:
    // Both settings are made before any test body runs, so each expected card order below is the
    // one that results with sorting groups switched off.
    PlayerHandCardsTest() {
        Preferences().SetCardsSortingGroups(false);
        QDebug::SetSwitches(true);
    }

    // The result keeps the order of `values`, so a test can address the card of `values[i]` as
    // element i. The cards come out of the pool face up and belong to no hand until one takes
    // them.
    PlayerHand::CardRefs PoolCards(const CardList& values) {
        PlayerHand::CardRefs cards;
        for (const CardValue& value : values)
            cards.push_back(&PoolCard(value));
        return cards;
    }

    // A card counts as returned when it is both inactive and without a parent; being hidden inside
    // a hand's container is not enough.
    static bool Pooled(const Card& card) { return !card.GetGameObject().ActiveSelf() && !card.GetGameObject().Parent(); }

    // Retake places 1 to `count` units right of the origin, for every count.
    void AddRetakePlaces(PlayerHand& hand) {
        auto& places = GameObject::Create("RetakePositions").AddComponent<RetakePositions>();
        // Index 0 holds the set for three cards and index 7 the set for ten, so a set's index is
        // its number of places less 3.
        RetakePositions::Places* sets[] = {&places.Positions3, &places.Positions4, &places.Positions5,
                                           &places.Positions6, &places.Positions7, &places.Positions8,
                                           &places.Positions9, &places.Positions10};
        for (int set = 0; set < 8; ++set)
            for (int i = 0; i < set + 3; ++i) {
                GameObject& place = GameObject::Create("Place", &places.GetGameObject());
                // The x coordinate names both the set and the place: the third place of the set
                // for five cards is set 2, place 2, hence x = 202. No set has more than ten
                // places, so the ranges, 100 apart, can't overlap, and a landing position proves
                // which set was chosen.
                place.GetTransform().SetPosition({static_cast<float>(100 * set + i), 200, 0});
                sets[set]->push_back(place.GetTransform());
            }
        hand.RetakePositions = places;
    }
};

TEST_F(PlayerHandCardsTest, TheWidowJoinsAtPlaceFiveAndTheHandSortsAndHidesHalfASecondLater) {
    // Six diamonds and a club; the widow brings two hearts, which sort first, and a spade.
    const CardList widowValues = {Value(20, rank_9, suit_H), Value(21, rank_A, suit_H), Value(22, rank_J, suit_S)};
    // The middle string is the order inside the joined block, the last one the whole hand after
    // the delay. The user's hand is sorted: ace and nine of hearts, the diamonds 6 to 11, the club
    // 12, the spade 22. The left hand keeps the joining order, with the widow after its first four
    // cards.
    const std::tuple<Anchor, std::string, std::string> cases[] = {
        {Anchor::Bot, "20,21,22", "21,20,6,7,8,9,10,11,12,22"},
        {Anchor::Left, "20,21,22", "6,7,8,9,20,21,22,10,11,12"},
    };
    for (const auto& [seat, inserted, after] : cases) {
        SCOPED_TRACE(static_cast<int>(seat));
        PlayerHand& hand = MakeHand(seat);
        hand.ContainerWidth = 776;
        CardList held = Run(13, 0);
        held.erase(held.begin(), held.begin() + 6); // Ids 6 to 12.
        hand.SetCards(held, suit_I);
        const PlayerHand::CardRefs widow = PoolCards(widowValues);
        hand.GrabWidow(widow);
        EXPECT_TRUE(Logs.Contains(std::string("Hand GrabWidow ") + (seat == Anchor::Bot ? "Bot" : "Left")));
        // Place five is index 4, so the three widow cards fill indexes 4 to 6 as soon as GrabWidow
        // returns, before any time has passed.
        const PlayerHand::CardRefs joined(hand.Cards().begin() + 4, hand.Cards().begin() + 7);
        EXPECT_EQ(Ids(joined), inserted);
        EXPECT_EQ(widow[0]->CardAnimation->IsAnimated(), true);

        // The two advances bracket the delayed step: at 0.55 s the widow still has its faces, at
        // 0.57 s the hand must be sorted or hidden. Changing the delay in the hand means moving
        // both numbers.
        Advance(0.55);
        EXPECT_TRUE(widow[0]->Value()->Rank() != rank_I);
        Advance(0.02);
        EXPECT_EQ(Ids(hand.Cards()), after);
        if (seat == Anchor::Bot) {
            EXPECT_TRUE(std::ranges::all_of(hand.Cards(), [](const Card* card) { return card->IsOpened(); }));
        } else {
            // A hidden card has rank_I and suit_I and is closed, yet it keeps its id; that is why
            // the id order could still be compared above.
            EXPECT_TRUE(std::ranges::all_of(hand.Cards(), [](const Card* card) {
                return card->Value()->Rank() == rank_I && card->Value()->Suit() == suit_I && !card->IsOpened();
            }));
        }
        for (const Card* card : hand.Cards()) {
            EXPECT_EQ(card->GetGameObject().Parent(), &hand.CardsContainer->GetGameObject());
            EXPECT_FALSE(card->IsValid());
        }
        hand.SetDefaultState();
    }
}

TEST_F(PlayerHandCardsTest, AGivenCardJoinsAtPlaceFourAndTheSeatAsksForItsTurnAgain) {
    PlayerHand& hand = MakeHand(Anchor::Right);
    hand.SetCards(Run(7), suit_I);
    Card& given = PoolCard(Value(20, rank_K, suit_S, 3));
    // The card is marked valid on purpose, so that the check after the grab shows that joining the
    // hand removes the mark.
    given.SetIsValid(true);
    hand.GrabDiscardCard(given);
    EXPECT_EQ(hand.CardsCount(), 8);
    EXPECT_EQ(hand.Cards()[3].Get(), &given);
    EXPECT_FALSE(given.IsValid());
    // Hiding the card and asking for the turn belong to the same delayed step: neither has
    // happened at 0.55 s, both have at 0.57 s. The request must come once, not once per card.
    Advance(0.55);
    EXPECT_EQ(Table->TurnRequests, 0);
    EXPECT_EQ(given.Value()->Rank(), rank_K);
    Advance(0.02);
    EXPECT_EQ(Table->TurnRequests, 1);
    EXPECT_EQ(given.Value()->Rank(), rank_I);
    EXPECT_EQ(given.GetGameObject().Parent(), &hand.CardsContainer->GetGameObject());
}

// The refusal is immediate: the count stays as it was, the card is pooled and an error with the
// count is logged. An empty hand takes the same path as one of three.
TEST_F(PlayerHandCardsTest, AHandOfThreeOrFewerRefusesAGivenCardAndItGoesBackToThePool) {
    for (const int count : {3, 0}) {
        PlayerHand& hand = MakeHand(Anchor::Left);
        hand.SetCards(Run(count), suit_I);
        Card& given = PoolCard(Value(20, rank_K, suit_S, 2));
        hand.GrabDiscardCard(given);
        EXPECT_EQ(hand.CardsCount(), count);
        EXPECT_TRUE(Pooled(given));
        EXPECT_TRUE(Logs.Contains("PlayerHand GrabDiscardCard ERROR. cards count equals " + std::to_string(count)));
        // This waits past the 0.57 s at which an accepted card would have asked for the turn, to
        // show that a refusal leaves nothing scheduled.
        Advance(0.6);
        EXPECT_EQ(Table->TurnRequests, 0);
    }
}

TEST_F(PlayerHandCardsTest, ADealtCardFliesToTheHandAndADuplicateIsReturned) {
    PlayerHand& hand = MakeHand(Anchor::Left, {-400, 0, 0});
    const PlayerHand::CardRefs dealt = PoolCards(Run(3));
    for (int i = 0; i < 3; ++i)
        hand.ReceiveDealledCard(*dealt[static_cast<std::size_t>(i)], Anchor::Bot, i, 0.1f * static_cast<float>(i), true);
    // Receiving cards places the container at the dealing point, 40 units above the hand's centre,
    // and not at the centre itself.
    EXPECT_EQ(hand.CardsContainer->Position(), hand.DistributionDestination->Position());
    EXPECT_EQ(hand.CardsCount(), 3);
    EXPECT_TRUE(dealt[2]->IsAnimated());

    // The duplicate shares only its id with a held card; its face is the king of spades, while
    // card 1 of the hand is the ten of hearts. So duplicates are found by id, and the log names
    // the card already held, not the one refused.
    Card& again = PoolCard(Value(1, rank_K, suit_S));
    hand.ReceiveDealledCard(again, Anchor::Bot, 3, 0, true);
    EXPECT_EQ(hand.CardsCount(), 3);
    EXPECT_TRUE(Pooled(again));
    EXPECT_TRUE(Logs.Contains("Hand, ReceiveDistributedCard. But card already exists in hand rank_10 suit_H. It will "
                              "be destroyed."));
}

// Left and Right tilt by the same angle in opposite directions. Angles are read from 0 up to 360,
// so the Right tilt of -53.13 degrees is expected as 306.87.
TEST_F(PlayerHandCardsTest, ADealByAnotherSeatTiltsTheContainerTowardsTheGatheringPoint) {
    // The gathering point lies 30 right of and 40 above the dealt cards' place: 53.13 degrees.
    const std::tuple<Anchor, float> cases[] = {
        {Anchor::Left, 53.13f}, {Anchor::Right, 360 - 53.13f}, {Anchor::Bot, 270}, {Anchor::Top, 0}};
    for (const auto& [seat, angle] : cases) {
        PlayerHand& hand = MakeHand(seat);
        hand.ReceiveDealledCard(PoolCard(Value(0, rank_A, suit_H)), Anchor::Top, 0, 0, false);
        EXPECT_NEAR(hand.CardsContainer->LocalEulerAngles().z, angle, 0.01f) << static_cast<int>(seat);
        // Resetting the hand must also turn its container upright again, or the tilt of one deal
        // would carry over into the next.
        hand.SetDefaultState();
        EXPECT_NEAR(hand.CardsContainer->EulerAngles().z, 0, 0.01f);
    }
}

TEST_F(PlayerHandCardsTest, AfterTheDealTheHandGathersSortsAndSettlesAtItsCentre) {
    PlayerHand& hand = MakeHand(Anchor::Bot, {0, -250, 0}, 0.52f);
    hand.ContainerWidth = 776;
    CardList values = Run(10);
    // Dealing in reverse makes the sort visible: the ids arrive as 9 to 0 and must end as 0 to 9,
    // which is the order that Run produces, ace down within each suit.
    std::ranges::reverse(values);
    for (const CardValue& value : values)
        hand.ReceiveDealledCard(PoolCard(value), Anchor::Left, 0, 0, false);
    // The dealt cards get a second to arrive before the gathering starts, so the times below count
    // from GrabDealledCards alone.
    Advance(1);
    hand.GrabDealledCards(false);
    // The sort falls between 0.59 s and 0.61 s after the gathering starts. The move back to the
    // centre takes longer, so the height and the rotation are checked only after another 0.8 s.
    Advance(0.59);
    EXPECT_EQ(Ids(hand.Cards()), "9,8,7,6,5,4,3,2,1,0");
    Advance(0.02);
    EXPECT_EQ(Ids(hand.Cards()), "0,1,2,3,4,5,6,7,8,9");
    EXPECT_NEAR(hand.CardsContainer->Position().x, 0, 0.01f);
    Advance(0.8);
    EXPECT_NEAR(hand.CardsContainer->Position().y, -250, 0.01f);
    EXPECT_NEAR(hand.CardsContainer->EulerAngles().z, 0, 0.01f);
    EXPECT_TRUE(std::ranges::all_of(hand.Cards(), [](const Card* card) { return card->IsOpened(); }));
}

TEST_F(PlayerHandCardsTest, ExtractingHandsTheCardsOverAndCancelsWhatWasPending) {
    PlayerHand& hand = MakeHand(Anchor::Left, {0, 200, 0});
    hand.SetCards(Run(7), suit_I);
    // This grab leaves a delayed step pending, which the extraction right after it has to cancel.
    hand.GrabDiscardCard(PoolCard(Value(20, rank_K, suit_S, 2)));
    const PlayerHand::CardRefs cards = hand.ExtractCards();
    EXPECT_EQ(Ids(cards), "0,1,2,20,3,4,5,6");
    EXPECT_EQ(hand.CardsCount(), 0);
    for (const Card* card : cards) {
        EXPECT_EQ(card->GetGameObject().Parent(), nullptr);
        EXPECT_TRUE(card->GetGameObject().ActiveSelf());
    }
    // The cards lose their parent but keep their world position: the first one still lies at the
    // hand's height of 200.
    EXPECT_NEAR(cards[0]->GetTransform().Position().y, 200, 0.01f);
    // Without the cancelling, the step due before 0.6 s would ask for a turn and hide card 20
    // (index 3), which by now belongs to the caller.
    Advance(0.6);
    EXPECT_EQ(Table->TurnRequests, 0);
    EXPECT_EQ(cards[3]->Value()->Rank(), rank_K); // Not hidden: the grab never finished.
}

TEST_F(PlayerHandCardsTest, ValidityMarksFollowTheValuesGiven) {
    PlayerHand& hand = MakeHand(Anchor::Bot);
    hand.SetCards(Run(5), suit_I);
    const auto valid = [&] {
        std::string marks;
        for (const Card* card : hand.Cards())
            marks += card->IsValid() ? 'v' : '-';
        return marks;
    };
    hand.MakeCardsValid();
    EXPECT_EQ(valid(), "vvvvv");
    // SetValidCards replaces the earlier marks instead of adding to them. Card 17 is not in the
    // hand and is passed over, so just the places of ids 1 and 3 are marked.
    hand.SetValidCards({Value(1, rank_10, suit_H), Value(3, rank_Q, suit_H), Value(17, rank_9, suit_S)});
    EXPECT_EQ(valid(), "-v-v-");
    // SetValidCard adds one mark and leaves the others, so ids 1 and 3 stay marked beside 4.
    hand.SetValidCard(Value(4, rank_J, suit_H));
    EXPECT_EQ(valid(), "-v-vv");
    // GoHit starts over: the three marks go and only the card passed to it is marked. GoDiscard
    // then marks the whole hand without being given a list.
    hand.GoHit({Value(0, rank_A, suit_H)});
    EXPECT_EQ(valid(), "v----");
    hand.GoDiscard();
    EXPECT_EQ(valid(), "vvvvv");
    hand.MakeCardsInvalid();
    EXPECT_EQ(valid(), "-----");
}

// The offline server may ask for the discard while the widow still flies to the hand.
TEST_F(PlayerHandCardsTest, TheWidowJoinsPlayableWhenTheDiscardTurnCameBeforeIt) {
    for (const bool turnFirst : {true, false}) {
        SCOPED_TRACE(turnFirst);
        PlayerHand& hand = MakeHand(Anchor::Bot);
        hand.SetCards(Run(7), suit_I);
        // The discard turn marks the seven cards held now. The hand has to remember that turn,
        // because the three widow cards arrive later and must be marked as well: ten marks in all,
        // or none when no turn came.
        if (turnFirst)
            hand.GoDiscard();
        hand.GrabWidow(PoolCards({Value(20, rank_9, suit_S), Value(21, rank_A, suit_S), Value(22, rank_J, suit_S)}));
        Advance(0.6);
        ASSERT_EQ(hand.Cards().size(), 10u);
        EXPECT_EQ(std::ranges::count_if(hand.Cards(), [](const Card* card) { return card->IsValid(); }),
                  turnFirst ? 10 : 0);
        // Clearing the marks also ends the remembered discard turn; otherwise card 23, which joins
        // next, would come in marked.
        hand.MakeCardsInvalid();
        hand.GrabWidow(PoolCards({Value(23, rank_Q, suit_S)}));
        Advance(0.6);
        EXPECT_TRUE(std::ranges::none_of(hand.Cards(), [](const Card* card) { return card->IsValid(); }));
        hand.SetDefaultState();
    }
}

// The seat starts its hand, which then spans the table less the seats, and marks the user's playable cards.
TEST_F(PlayerHandCardsTest, TheSeatStartsItsHandAndMarksOnlyTheUsersPlayableCards) {
    for (const bool local : {true, false}) {
        SCOPED_TRACE(local);
        PlayerHand& hand = MakeHand(Anchor::Bot);
        // A width of 0 makes sure that the value checked below comes from the seat's Init. On a
        // screen 1138 wide it is 1138 - 362 = 776.
        hand.ContainerWidth = 0;
        auto& seat = hand.GetGameObject().AddComponent<PlayerView>();
        seat.Hand = hand;
        seat.Init();
        EXPECT_FLOAT_EQ(hand.ContainerWidth, 1138 - 362);
        hand.SetCards(Run(4), suit_I);
        // The list of playable cards is the same in both runs; only the `local` argument decides
        // whether it turns into marks, even though the hand is at Bot each time.
        seat.GoPlay(local, {Value(1, rank_10, suit_H), Value(3, rank_Q, suit_H)}, 20000, 20000, 0, false);
        std::string marks;
        for (const Card* card : hand.Cards())
            marks += card->IsValid() ? 'v' : '-';
        EXPECT_EQ(marks, local ? "-v-v" : "----");
        hand.SetDefaultState();
    }
}

TEST_F(PlayerHandCardsTest, ACardBackFromTheDiscardSlotRejoinsInOrder) {
    PlayerHand& hand = MakeHand(Anchor::Bot);
    hand.SetCards({Value(0, rank_A, suit_H), Value(2, rank_K, suit_H)}, suit_I);
    // The ten of hearts belongs between the ace and the king, since the ten ranks above the king
    // here. Appending the card would give "0,2,1" instead.
    Card& back = PoolCard(Value(1, rank_10, suit_H, 11));
    hand.ReturnCard(back);
    EXPECT_EQ(Ids(hand.Cards()), "0,1,2");
    EXPECT_EQ(back.GetGameObject().Parent(), &hand.CardsContainer->GetGameObject());
    EXPECT_TRUE(back.IsAnimated());
    // The immediate variant sorts too, so the ace (4) comes before the nine (3) although it was
    // passed second, but it places the cards without an animation.
    hand.ReturnCardsImmediately(PoolCards({Value(3, rank_9, suit_S), Value(4, rank_A, suit_S)}));
    EXPECT_EQ(Ids(hand.Cards()), "0,1,2,4,3");
    EXPECT_FALSE(hand.Cards()[3]->IsAnimated());
}

TEST_F(PlayerHandCardsTest, ARetakeShowsTheCardsItsRuleNames) {
    struct Case {
        const char* Rule;
        Anchor Seat;
        CardList Shown;
        std::string Drop;
        bool FaceDown; // The cards land showing backs: their values are hidden.
    };
    const CardList jacks = {Value(0, rank_J, suit_H), Value(2, rank_J, suit_D), Value(3, rank_9, suit_C)};
    const CardList nines = {Value(3, rank_9, suit_C), Value(4, rank_9, suit_S), Value(1, rank_A, suit_D)};
    // `Drop` lists ids in hand order, not in the order of `Shown`: the nines are given as 3, 4, 1
    // but drop as 1, 3, 4. A jack or nines rule narrows the shown values to that rank, other hand
    // rules and unknown names drop all the shown values, and the widow rules drop the whole hand
    // closed.
    const Case cases[] = {
        {"hand_4_jack", Anchor::Bot, jacks, "0,2", false},
        {"hand_4_jack", Anchor::Bot, nines, "1,3,4", false}, // No jack: every value shows.
        {"hand_3_nines", Anchor::Left, nines, "3,4", false},
        {"hand_4_nines_final", Anchor::Right, nines, "3,4", false},
        {"hand_less_13", Anchor::Left, jacks, "0,2,3", false},
        {"something else", Anchor::Left, jacks, "0,2,3", false},
        {"widow_less_5", Anchor::Left, jacks, "0,1,2,3,4", true},
        {"widow_3_jack", Anchor::Bot, jacks, "0,1,2,3,4", true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.Rule << " " << static_cast<int>(test.Seat));
        PlayerHand& hand = MakeHand(test.Seat);
        AddRetakePlaces(hand);
        CardList held = {Value(0, rank_J, suit_H), Value(1, rank_A, suit_D), Value(2, rank_J, suit_D),
                         Value(3, rank_9, suit_C), Value(4, rank_9, suit_S)};
        // The other seats' cards are hidden first, so the hand can match the shown values by id
        // alone and has to take rank and suit from them.
        if (test.Seat != Anchor::Bot)
            for (CardValue& value : held)
                value.Hide();
        hand.SetCards(held, suit_I);
        hand.ShowRetakeCards(test.Shown, test.Rule, true);
        EXPECT_EQ(Ids(hand.DropCards()), test.Drop);
        const std::size_t count = hand.DropCards().size();
        for (std::size_t i = 0; i < count; ++i) {
            const Card& card = *hand.DropCards()[i];
            if (test.Seat != Anchor::Bot && !test.FaceDown) {
                EXPECT_NE(card.Value()->Rank(), rank_I); // Given its face while still closed.
            }
            EXPECT_TRUE(card.IsAnimated());
        }
        Advance(1.5);
        // Two cards use the set for three, since no smaller one exists: max(2, 3) - 3 = 0, so they
        // land at x = 0 and 1. Five cards give set 2 and land at 200 to 204.
        const float set = static_cast<float>(std::max<std::size_t>(count, 3) - 3);
        for (std::size_t i = 0; i < count; ++i) {
            const Card& card = *hand.DropCards()[i];
            EXPECT_NEAR(card.GetTransform().Position().x, 100 * set + static_cast<float>(i), 0.5f) << i;
            // The other seats' drop turns the card over; the user's face-down cards close mid-way.
            EXPECT_EQ(card.IsOpened(), test.Seat != Anchor::Bot || !test.FaceDown) << i;
            if (test.FaceDown) {
                EXPECT_EQ(card.Value()->Rank(), rank_I) << i;
            }
        }
        hand.SetDefaultState();
    }
}

TEST_F(PlayerHandCardsTest, AMarriageLightsUpTheMiddleOfAnotherSeatsHand) {
    struct Case {
        Anchor Seat;
        int Held;
        CardList Values;
        std::vector<int> Shown; // Places that take the values, in order.
    };
    const CardList king = {Value(30, rank_K, suit_D)};
    const CardList ace = {Value(30, rank_A, suit_S), Value(31, rank_K, suit_S), Value(32, rank_Q, suit_S)};
    // Places count from 0. In a hand of eight, one value takes place 4 and three values take 2 to
    // 4; in a hand of five, three take 1 to 3. Nothing lights up when the values outnumber the
    // cards, when the hand or the list is empty, or when the hand is the user's. The ids 30 to 32
    // are not in the hand, so the places can't come from matching ids.
    const Case cases[] = {
        {Anchor::Left, 8, king, {4}}, {Anchor::Left, 8, ace, {2, 3, 4}}, {Anchor::Right, 5, ace, {1, 2, 3}},
        {Anchor::Left, 2, ace, {}},   {Anchor::Left, 0, king, {}},       {Anchor::Bot, 8, king, {}},
        {Anchor::Left, 8, {}, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(test.Seat) << " " << test.Held << " " << test.Values.size());
        PlayerHand& hand = MakeHand(test.Seat);
        CardList held = Run(test.Held);
        for (CardValue& value : held)
            value.Hide();
        hand.SetCards(held, suit_I);
        hand.LightUpMarriage(test.Values);
        for (int k = 0; k < test.Held; ++k) {
            const Card& card = *hand.Cards()[static_cast<std::size_t>(k)];
            const auto place = std::ranges::find(test.Shown, k);
            if (place == test.Shown.end()) {
                EXPECT_EQ(card.Value()->Rank(), rank_I) << k;
                continue;
            }
            // The position of k within `Shown` is the index of its value: for places 2, 3, 4 the
            // card at place 3 takes value 1, the king of spades.
            const CardValue& shown = test.Values[static_cast<std::size_t>(place - test.Shown.begin())];
            EXPECT_TRUE(card.Value()->Is(shown.Rank(), shown.Suit())) << k;
            EXPECT_EQ(card.Value()->Id(), std::to_string(k)); // Only rank and suit change.
            EXPECT_TRUE(card.IsAnimated());
        }
        hand.SetDefaultState();
    }
}

// A discard place and a trick that note what the hands send them.
class DiscardJournal : public DiscardPlace {
public:
    std::vector<std::string> Calls;

    // An entry reads id, sender's anchor, slot: "5 0 slot 2" is card 5 from Bot into slot 2. The
    // override only records the call and leaves the card as it is.
    void ReceiveCard(Card& card, Anchor anchor, int cardZone) override {
        Calls.push_back(std::string(card.Value()->Id()) + " " + std::to_string(static_cast<int>(anchor)) + " slot " +
                        std::to_string(cardZone));
    }
    void ReceiveOtherCard(Card& card, Anchor anchor, Anchor destination, float delay) override {
        // The delay is written in whole milliseconds, rounded, so that a float such as 0.1
        // compares exactly as "100".
        Calls.push_back(std::string(card.Value()->Id()) + " " + std::to_string(static_cast<int>(anchor)) + " to " +
                        std::to_string(static_cast<int>(destination)) + " after " +
                        std::to_string(static_cast<int>(std::lround(delay * 1000))));
    }
};

class TrickJournal : public CardsOnTable {
public:
    std::vector<std::string> Calls;

    void ReceiveHitCard(Card& card, Anchor anchor) override {
        // Whether the card is open is noted at the moment of the call, so the journal shows the
        // state in which the hand let go of it.
        Calls.push_back(card.Value()->GetCode() + " " + std::to_string(static_cast<int>(anchor)) +
                        (card.IsOpened() ? " open" : " closed"));
    }
};

// The hands seated at a table controller: the local user at seat 2, so seat 3 sits on the left and seat 1 on the right.
class SeatedHandsTest : public PlayerHandCardsTest {
protected:
    SeatedHandsTest() {
        Build([this] {
            GameObject& root = GameObject::Create("Quorvane");
            table = &root.AddComponent<Quorvane>();
            // This order fixes the view indexes used by the tests: 0 is Bot, 1 is Left and 2 is
            // Right. `Hand(view)` depends on it.
            const Anchor anchors[] = {Anchor::Bot, Anchor::Left, Anchor::Right};
            for (const Anchor anchor : anchors) {
                auto& view = GameObject::Create("Seat", &root).AddComponent<PlayerView>();
                view.Anchor = anchor;
                view.Hand = &MakeHand(anchor);
                table->Players.push_back(&view);
            }
            discard = &root.AddComponent<DiscardJournal>();
            trick = &root.AddComponent<TrickJournal>();
            table->DiscardPlace = discard;
            table->CardsOnTable = trick;
        });
        Step();
        GameCommand command;
        command.CommandType = "update_game";
        command.TableSize = 3;
        // The user's own position turns the table. It maps seat numbers to anchors, which the
        // hands need to find the receiver of a discarded card.
        command.Position = 2;
        for (const int seat : AllSeats) {
            auto user = std::make_shared<UserItem>();
            user->Id = "user-" + std::to_string(seat);
            user->Username = "P" + std::to_string(seat);
            user->Position = seat;
            command.Players.push_back(user);
        }
        table->UpdateGame(command);
    }

    // Takes the index of a view, not a seat number: `Hand(0)` is the user's hand although the user
    // sits at seat 2.
    PlayerHand& Hand(int view) { return *table->Players[static_cast<std::size_t>(view)]->Hand; }

    Quorvane* table = nullptr;
    DiscardJournal* discard = nullptr;
    TrickJournal* trick = nullptr;
};

TEST_F(SeatedHandsTest, TheDeclarersTwoCardsGoToTheirReceiversATenthOfASecondApart) {
    PlayerHand& hand = Hand(0);
    hand.SetCards(Run(12, 0, 2), suit_I);
    // A value's status is the receiving seat: 1 leads to the right (anchor 3), 3 to the left
    // (anchor 1). Card 9 is found by id although its face differs from the held queen of diamonds.
    // Card 20 is not held and is skipped without using up a delay, so card 4 follows after 100 ms
    // and not 200.
    hand.SetDiscard({Value(9, rank_9, suit_D, 1), Value(20, rank_A, suit_S, 3), Value(4, rank_J, suit_H, 3)},
                    Anchor::Bot);
    EXPECT_EQ(discard->Calls, (std::vector<std::string>{"9 0 to 3 after 0", "4 0 to 1 after 100"}));
    EXPECT_EQ(hand.CardsCount(), 10);
    EXPECT_TRUE(hand.Cards().front()->IsAnimated());
}

TEST_F(SeatedHandsTest, TheUsersCardGoesIntoTheSlotItWasDraggedTo) {
    PlayerHand& hand = Hand(0);
    hand.SetCards(Run(12, 0, 2), suit_I);
    hand.SetDiscard(Value(5, rank_9, suit_H, 12), Anchor::Bot, 2);
    // Card 21 has the same face as the card just sent but an id that the hand lacks, so nothing
    // reaches slot 1 and the count stays at 11.
    hand.SetDiscard(Value(21, rank_9, suit_H, 11), Anchor::Bot, 1);
    EXPECT_EQ(discard->Calls, (std::vector<std::string>{"5 0 slot 2"}));
    EXPECT_EQ(hand.CardsCount(), 11);
}

TEST_F(SeatedHandsTest, APlayedCardLeavesItsHandForTheTableWithItsFace) {
    struct Case {
        int View;
        std::string Sent;
        int Left;
    };
    // Both hands send the king of hearts. The left one held it hidden, so its face must come from
    // the value passed to SetHit, and the card leaves still closed.
    const Case cases[] = {{0, "rank_K suit_H 0 open", 4}, {1, "rank_K suit_H 1 closed", 4}};
    for (const Case& test : cases) {
        trick->Calls.clear();
        PlayerHand& hand = Hand(test.View);
        CardList held = Run(5);
        if (test.View != 0)
            for (CardValue& value : held)
                value.Hide();
        hand.SetCards(held, suit_I);
        // All cards are marked beforehand, so the last check shows that a hit clears the marks of
        // the four that remain.
        hand.MakeCardsValid();
        const Anchor anchor = table->Players[static_cast<std::size_t>(test.View)]->Anchor;
        hand.SetHit(Value(2, rank_K, suit_H, 21), anchor);
        hand.SetHit(Value(17, rank_K, suit_H, 21), anchor); // Not in the hand.
        EXPECT_EQ(trick->Calls, std::vector<std::string>{test.Sent});
        EXPECT_EQ(hand.CardsCount(), test.Left);
        EXPECT_TRUE(std::ranges::none_of(hand.Cards(), [](const Card* card) { return card->IsValid(); }));
    }
}

TEST_F(SeatedHandsTest, PickingUpACardOfTheUsersHandHidesTheNextOnesShadow) {
    PlayerHand& hand = Hand(0);
    hand.ContainerWidth = 776;
    hand.SetCards(Run(10, 0, 2), suit_I);
    ASSERT_EQ(ShadowOf(*hand.Cards()[5]), "left");
    // The call names the card being picked up, at index 4, but the shadow that goes belongs to its
    // neighbour at index 5, which was casting it to the left.
    CardTable::Current()->HideShadowForNextCard(*hand.Cards()[4]);
    EXPECT_EQ(ShadowOf(*hand.Cards()[5]), "none");
}

} // namespace
} // namespace qv::test
