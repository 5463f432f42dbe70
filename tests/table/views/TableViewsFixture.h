/*
 * Puts the real deck, widow and discard place on a three-seat table whose hands write down what
 * they are given, so that a test can check which card went to which seat and when. A test calls
 * BuildViews once, then drives a view and lets time pass; the views call the hands, and each hand
 * appends a HandEvent to the one list the fixture owns. As the list is shared, its order is the
 * order of the calls across all seats, and EventsOf picks from it by kind.
 */
#pragma once

#include "../TableFixture.h"
#include "core/pools/ObjectPooling.h"
#include "core/pools/PoolManager.h"
#include "core/pools/PoolSetup.h"
#include "platform/time/Clock.h"
#include "table/cards/Card.h"
#include "table/views/Deck.h"
#include "table/views/DiscardPlace.h"
#include "table/views/Widow.h"

#include <map>
#include <string>
#include <vector>

namespace qv::test {

// What a hand was given, when, and with which arguments.
struct HandEvent {
    std::string What; // "deal", "grab", "widow", "discard", "return"
    int Seat = 0;
    // Null for "grab", which is noted once for a whole hand and not once a card; CardId is then
    // empty too.
    platform::Ref<qv::Card> Card;
    // Copied at the moment of the call, so it still names the card that was given if the same
    // object later carries another value.
    std::string CardId;
    int Index = 0;
    // Kept as received and not added to Time: a call at 2.0 s with a delay of 0.5 is stored as
    // Time 2.0 and Delay 0.5.
    float Delay = 0;
    double Time = 0;
};

// A hand that notes what it receives; for pictures it can also fly a dealt card to its seat.
class NotingHand : public PlayerHand {
public:
    int Seat = 0;
    // Null turns the noting off. BuildViews points every hand at the fixture's list.
    std::vector<HandEvent>* Events = nullptr;
    // Off unless a test sets it: a dealt card is then noted but the hand does not move it.
    bool FlyDealtCards = false;
    platform::Vector3 SeatPoint;

    // The integer division gives three neighbouring indexes the same x: 0 to 2 land 50 to the left
    // of SeatPoint, and 20 lands 14 * 6 - 50 = 34 to the right. z falls by one with each index, so
    // no two cards of a deal share a depth. A card without an animation is noted and stays where
    // it is.
    void ReceiveDealledCard(Card& card, qv::Anchor startAnchor, int index, float delay, bool) override {
        Note("deal", &card, index, delay);
        if (FlyDealtCards && card.CardAnimation)
            card.CardAnimation->PlayAnimation({.Index = index,
                                               .AnimationName = CardAnimType::deal,
                                               .DestinationPosition = SeatPoint + platform::Vector3{
                                                   14.0f * static_cast<float>(index / 3) - 50, 0,
                                                   -static_cast<float>(index)},
                                               .Delay = delay,
                                               .StartAnchor = startAnchor});
    }
    void GrabDealledCards(bool) override { Note("grab", nullptr, 0, 0); }
    // One event a card, in the widow's order; an empty widow leaves no event.
    void GrabWidow(const CardViews& widow) override {
        for (const auto& card : widow)
            Note("widow", card.Get(), 0, 0);
    }
    void GrabDiscardCard(Card& card) override { Note("discard", &card, 0, 0); }
    void ReturnCard(Card& card) override { Note("return", &card, 0, 0); }
    // Noted under the same name as ReturnCard, one event a card, so the list does not tell the two
    // ways of returning apart.
    void ReturnCardsImmediately(const CardViews& cards) override {
        for (const auto& card : cards)
            Note("return", card.Get(), 0, 0);
    }

private:
    void Note(std::string what, Card* card, int index, float delay) const {
        if (!Events)
            return;
        // Without a card, or with a card that has no value, the id is empty.
        std::string id = card && card->Value() ? std::string(card->Value()->Id()) : std::string();
        Events->push_back({std::move(what), Seat, card, std::move(id), index, delay,
                           platform::Service<platform::Clock>().Time()});
    }
};

// The controller with three seats (the local one at the bottom, then left and right), the card pool, and the real
// deck, widow and discard place with their animators and scene points.
class TableViewsFixture : public ClientHarness {
protected:
    // The base of the widow's points: its container lies here, and the start points, places and
    // rotation point are offsets from it.
    static constexpr platform::Vector3 WidowAt{0, 120, -10};

    // Takes a seat from 1 to 3. Call it once for a fixture, as hands and the table's players are
    // appended to. All links between the components are set inside Build, before the scene is
    // stepped for the first time.
    void BuildViews(int localSeat = 1) {
        Build([&] {
            using platform::GameObject;
            GameObject& root = GameObject::Create("Table");
            table = &root.AddComponent<Quorvane>();
            const Anchor anchors[] = {Anchor::Bot, Anchor::Left, Anchor::Right};
            const platform::Vector3 seatPoints[] = {{0, -250, -40}, {-470, 60, -40}, {470, 60, -40}};
            for (int i = 0; i < 3; ++i) {
                auto& view = GameObject::Create(Fmt("P{}", i), &root).AddComponent<PlayerView>();
                view.Anchor = anchors[i];
                auto& hand = GameObject::Create(Fmt("P{}.Hand", i), &root).AddComponent<NotingHand>();
                // Seat numbers run on from the local one and wrap after 3: a local seat of 1 gives
                // 1, 2, 3 for bottom, left and right, and 3 gives 3, 1, 2.
                hand.Seat = (localSeat - 1 + i) % 3 + 1;
                hand.Events = &events;
                hand.SeatPoint = seatPoints[i];
                hands.push_back(&hand);
                view.Hand = &hand;
                table->Players.push_back(&view);
            }

            GameObject& deckObject = GameObject::Create("Deck", &root);
            deck = &deckObject.AddComponent<Deck>();
            deck->DeckAnimation = &deckObject.AddComponent<DeckAnimation>();
            table->Deck = deck;

            GameObject& widowObject = GameObject::Create("Widow", &root);
            widow = &widowObject.AddComponent<Widow>();
            widowAnim = &widowObject.AddComponent<WidowAnimations>();
            widow->Anim = widowAnim;
            widow->Container = &Point("WidowContainer", widowObject, WidowAt);
            // The view and its animator must hold the same container, so it is made once and
            // passed on.
            widowAnim->Container = widow->Container;
            for (int i = 0; i < 3; ++i) {
                // x is -1, 0 and 1. The start points so lie close together at x -40, 0 and 40 on y
                // 150, and the places wider apart at -100, 0 and 100 on y 120. z runs from -8 to
                // -12 in both rows, which gives each card a depth of its own.
                const auto x = static_cast<float>(i - 1);
                widowAnim->PositionsStart[i] = &Point(Fmt("Start{}", i), widowObject, WidowAt + platform::Vector3{40 * x, 30, -2 * x});
                widowAnim->Positions[i] = &Point(Fmt("Place{}", i), widowObject, WidowAt + platform::Vector3{100 * x, 0, -2 * x});
            }
            widowAnim->RotationPoint = &Point("RotationPoint", widowObject, WidowAt + platform::Vector3{-126, 0, -20});
            widowAnim->RotationContainer = &Point("RotationContainer", widowObject, {});
            GameObject& background = GameObject::Create("WidowBackground", &widowObject);
            widowAnim->BgRenderer = &background.AddComponent<platform::SpriteRenderer>();
            table->Widow = widow;

            GameObject& placeObject = GameObject::Create("DiscardPlace", &root);
            place = &placeObject.AddComponent<DiscardPlace>();
            placeAnim = &placeObject.AddComponent<DiscardPlaceAnimations>();
            place->Anim = placeAnim;
            place->Root = &Point("Root", placeObject, {});
            place->Positions[0] = &Point("SlotLeft", placeObject, {-120, -40, -20});
            place->Positions[1] = &Point("SlotRight", placeObject, {120, -40, -20});
            for (const Anchor anchor : {Anchor::Bot, Anchor::Left, Anchor::Right}) {
                // The arrays are indexed by the anchor's own number, not by seat or by the turn of
                // the loop.
                const auto a = static_cast<std::size_t>(anchor);
                // Mirrors the points: the left anchor lands at (-300, -100) and waits at (-400,
                // 100), the right one has the same with positive x, and the bottom one stays on x
                // 0.
                const float side = anchor == Anchor::Left ? -1.0f : anchor == Anchor::Right ? 1.0f : 0.0f;
                GameObject& container = GameObject::Create(Fmt("Container{}", a), &placeObject);
                placeAnim->AnchorContainers[a] = &container;
                placeAnim->AnchorBackgrounds[a] = &container.AddComponent<platform::SpriteRenderer>();
                placeAnim->AnchorPositions1[a] = &Point(Fmt("Land{}", a), placeObject, {300 * side, -100, -30});
                placeAnim->AnchorPositions2[a] = &Point(Fmt("Wait{}", a), placeObject, {400 * side, 100, -30});
            }
            GameObject& main = GameObject::Create("MainContainer", &placeObject);
            placeAnim->MainContainer = &main;
            placeAnim->MainContainerBackgrounds.push_back(&main.AddComponent<platform::SpriteRenderer>());
            table->DiscardPlace = place;

            platform::GameObject& tablesRoot = GameObject::Create("TablesRoot");
            // The initiator and the table point at each other, so both links are set here.
            // TablesRoot is created without a parent and stays outside the table's own tree.
            auto& initiator = root.AddComponent<GameInitiator>();
            initiator.Game = table;
            initiator.PoolSetup = &root.AddComponent<PoolSetup>();
            initiator.TablesRoot = tablesRoot;
            table->GameInitiator = &initiator;
        });
        // One step lies between the wiring and the first command, and one after it, so a test body
        // starts with both behind it.
        Step();
        // Seats the players and fills the card pool.
        table->UpdateGame(MakeCommand(GameState::PrepareGame, localSeat));
        Step();
    }

    // A deal of 21 hand cards, 7 to each seat, and 3 widow cards; ids "0" to "23", the widow "21" to "23".
    static CardList DealHands(int firstId = 0) {
        CardList cards;
        // Ranks repeat after 6 cards and suits after 4, so a pair comes back after 12: cards 0 and
        // 12 are both rank_9 of suit_S for seat 1 and differ by id alone. Card 13 is rank_10 of
        // suit_C for seat 2.
        for (int i = 0; i < 21; ++i)
            cards.emplace_back(std::to_string(firstId + i), i % 3 + 1, Ranks[i % 6], Suits[i % 4]);
        return cards;
    }
    // The default id follows the 21 hand cards. A deal that starts at another id needs that id
    // plus 21 here to keep the ids unique.
    static CardList DealWidow(int firstId = 21) {
        return {{std::to_string(firstId), 10, CardRank::rank_A, CardSuit::suit_H},
                {std::to_string(firstId + 1), 10, CardRank::rank_10, CardSuit::suit_S},
                {std::to_string(firstId + 2), 10, CardRank::rank_K, CardSuit::suit_D}};
    }

    // Returns copies in the order of the calls, so later events do not change a result already
    // taken. Without a match it is empty.
    std::vector<HandEvent> EventsOf(std::string_view what) const {
        std::vector<HandEvent> found;
        for (const HandEvent& event : events)
            if (event.What == what)
                found.push_back(event);
        return found;
    }

    double Now() const { return platform::Service<platform::Clock>().Time(); }

    // The pool's cards that are out of it now.
    static int CardsInUse() {
        int count = 0;
        // An object counts when its game object is active. Parts of another name, parts without a
        // ferula and empty slots are passed over.
        for (const auto& part : PoolManager::GetPoolParts())
            if (part.name == "Card" && part.ferula)
                for (const auto& object : part.ferula->GetAllObjects())
                    count += object && object->GetGameObject().ActiveSelf() ? 1 : 0;
        return count;
    }

    // Null until BuildViews has run, like the pointers below.
    Quorvane* table = nullptr;
    Deck* deck = nullptr;
    Widow* widow = nullptr;
    WidowAnimations* widowAnim = nullptr;
    DiscardPlace* place = nullptr;
    DiscardPlaceAnimations* placeAnim = nullptr;
    // In the order bottom, left, right, so the first is the local seat's hand whatever its number.
    std::vector<NotingHand*> hands;
    std::vector<HandEvent> events;

private:
    static constexpr CardRank Ranks[] = {CardRank::rank_9, CardRank::rank_10, CardRank::rank_J,
                                         CardRank::rank_Q, CardRank::rank_K,  CardRank::rank_A};
    static constexpr CardSuit Suits[] = {CardSuit::suit_S, CardSuit::suit_C, CardSuit::suit_D, CardSuit::suit_H};

    // Makes an empty object that marks a spot, and returns its transform because that is what the
    // views and animators hold. The parent is given at creation, before the position is set.
    static platform::Transform& Point(const std::string& name, platform::GameObject& parent, platform::Vector3 at) {
        platform::GameObject& point = platform::GameObject::Create(name, &parent);
        point.GetTransform().SetPosition(at);
        return point.GetTransform();
    }
};

} // namespace qv::test
