/*
 * Builds a three-seat card table in code and plays one deal on it. AddTableDemoDeal fills the
 * "Card" pool, wires seats, deck and widow to a Quorvane controller, and adds DemoDealer last.
 * When it starts, DemoDealer seats three players, then uses timed calls to have the deck deal and,
 * later, the widow show its cards. Each seat's DemoHand answers a dealt card by flying it to a
 * fixed row.
 */
#include "table/demo/TableDemoDeal.h"

#include "core/pools/PoolManager.h"
#include "core/pools/PoolObject.h"
#include "engine/model/GameCommand.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "table/Quorvane.h"
#include "table/cards/Card.h"
#include "table/cards/CardTemplate.h"
#include "table/views/Deck.h"
#include "table/views/Widow.h"

#include <memory>

namespace qv {

using namespace platform;

namespace {

constexpr Vector3 WidowAt{0, 60, -60};
// Seconds after the scene starts: the deal waits until the cards' own picture (40 frames) is taken.
constexpr float DealAt = 0.7f;
// Counted from the same moment as DealAt, so the deal has 7.5 seconds (8.2 - 0.7) to finish; a
// slower deal needs a later value here.
constexpr float TurnUpAt = 8.2f;

// Flies each dealt card into a small row at its seat.
class DemoHand : public PlayerHand {
public:
    Vector3 SeatPoint;

    void ReceiveDealledCard(Card& card, qv::Anchor startAnchor, int index, float delay, bool) override {
        if (!card.CardAnimation)
            return;
        // Integer division puts three consecutive indices in one slot. Index 7 gives slot 2, hence
        // x = 14 * 2 - 42 = -14 and z = -4 from the seat; indices 0 to 20 fill slots 0 to 6, from
        // -42 to 42 around it.
        const auto slot = static_cast<float>(index / 3);
        card.CardAnimation->PlayAnimation({.Index = index,
                                           .AnimationName = CardAnimType::deal,
                                           .DestinationPosition = SeatPoint + Vector3{14 * slot - 42, 0, -2 * slot},
                                           .Delay = delay,
                                           .StartAnchor = startAnchor});
    }
};

// Deals shortly after the scene starts, and turns the widow up when the deal has settled.
class DemoDealer : public Component {
public:
    Ref<Quorvane> Table;

protected:
    void Start() override {
        GameCommand command;
        command.CommandType = "update_game";
        command.TableSize = 3;
        command.Position = 1;
        command.GameLeader = 1;
        const char* names[] = {"Ann", "Bea", "Cid"};
        for (const int seat : {1, 2, 3}) {
            auto user = std::make_shared<UserItem>();
            user->Id = "demo-" + std::to_string(seat);
            user->Username = names[seat - 1];
            user->Position = seat;
            command.Players.push_back(user);
        }
        Table->UpdateGame(command);

        const CardRank ranks[] = {CardRank::rank_9, CardRank::rank_10, CardRank::rank_J,
                                  CardRank::rank_Q, CardRank::rank_K,  CardRank::rank_A};
        // The status is the seat: i = 7 makes id "7" for seat 2, with rank_10 and the fourth suit.
        // Faces repeat after 12 cards, so only the ids are unique; the widow carries them on from
        // 21 to 23.
        for (int i = 0; i < 21; ++i)
            _hands.emplace_back(std::to_string(i), i % 3 + 1, ranks[i % 6], AllSuits[i % 4]);
        _widow = {{"21", 10, CardRank::rank_A, CardSuit::suit_H},
                  {"22", 10, CardRank::rank_10, CardSuit::suit_S},
                  {"23", 10, CardRank::rank_K, CardSuit::suit_D}};
        Invoke("Deal", DealAt);
        Invoke("TurnUp", TurnUpAt);
    }

    void DeclareMethods(MethodTable& methods) const override {
        // Invoke finds a method by its text, so these names must match the strings used in Start.
        methods.Add("Deal", &DemoDealer::Deal);
        methods.Add("TurnUp", &DemoDealer::TurnUp);
    }

private:
    void Deal() { Table->Deck->DealStart(24, _hands, _widow, 1, Anchor::Bot, 1); }
    void TurnUp() { Table->Widow->ShowCards(_widow, 1); }

    // Members, because Deal and TurnUp run long after Start has returned; both use _widow, so the
    // cards turned up are the ones dealt.
    CardList _hands;
    CardList _widow;
};

Transform& Point(const char* name, GameObject& parent, Vector3 at) {
    GameObject& point = GameObject::Create(name, &parent);
    point.GetTransform().SetPosition(at);
    return point.GetTransform();
}

void AddCardPool() {
    GameObject* sample = platform::Service<Templates>().Instantiate(CardTemplate::Path);
    if (!sample)
        return;
    sample->GetTransform().SetPosition({-2000, 0, 0});
    auto* pooled = sample->GetComponent<PoolObject>();
    if (!pooled)
        pooled = &sample->AddComponent<PoolObject>();
    // Thirty cards cover the 24 dealt, with six to spare. The pool is built from the sample, which
    // is switched off only after this call.
    PoolManager::Initialize({{.name = "Card", .templateObject = pooled, .count = 30, .deepCopy = true}});
    sample->SetActive(false);
}

} // namespace

void AddTableDemoDeal() {
    AddCardPool();
    GameObject& root = GameObject::Create("Deal");
    auto& table = root.AddComponent<Quorvane>();
    const Anchor anchors[] = {Anchor::Bot, Anchor::Left, Anchor::Right};
    const Vector3 seats[] = {{-20, -190, -80}, {-480, -40, -80}, {480, -40, -80}};
    for (int i = 0; i < 3; ++i) {
        auto& view = GameObject::Create("Seat", &root).AddComponent<PlayerView>();
        view.Anchor = anchors[i];
        auto& hand = GameObject::Create("Hand", &root).AddComponent<DemoHand>();
        hand.SeatPoint = seats[i];
        view.Hand = &hand;
        table.Players.push_back(&view);
    }

    GameObject& deckObject = GameObject::Create("Deck", &root);
    auto& deck = deckObject.AddComponent<Deck>();
    deck.DeckAnimation = &deckObject.AddComponent<DeckAnimation>();
    table.Deck = &deck;

    GameObject& widowObject = GameObject::Create("Widow", &root);
    auto& widow = widowObject.AddComponent<Widow>();
    auto& animations = widowObject.AddComponent<WidowAnimations>();
    widow.Anim = &animations;
    widow.Container = &Point("Container", widowObject, WidowAt);
    animations.Container = widow.Container;
    for (int i = 0; i < 3; ++i) {
        // x runs -1, 0, 1: the first card starts at (-40, 90, -58) and its place is (-100, 60,
        // -58). Each card further right is 2 less in z, so no two share a depth.
        const auto x = static_cast<float>(i - 1);
        animations.PositionsStart[i] = &Point("Start", widowObject, WidowAt + Vector3{40 * x, 30, -2 * x});
        animations.Positions[i] = &Point("Place", widowObject, WidowAt + Vector3{100 * x, 0, -2 * x});
    }
    animations.RotationPoint = &Point("RotationPoint", widowObject, WidowAt + Vector3{-126, 0, -20});
    animations.RotationContainer = &Point("RotationContainer", widowObject, {});
    table.Widow = &widow;

    root.AddComponent<DemoDealer>().Table = &table;
}

} // namespace qv
