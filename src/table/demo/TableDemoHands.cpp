/*
 * Lays out three hands of ten cards and acts out a drag on the user's. AddTableDemoHands makes
 * sure a card pool exists, adds the input system, then builds and fills each hand. DemoFinger
 * feeds the pointer from its own frame counter, and CardsInputSystem turns that pointer into calls
 * on the card's drag, so the card takes the same path as under a real press.
 */
#include "table/demo/TableDemoHands.h"

#include "core/pools/PoolManager.h"
#include "core/pools/PoolObject.h"
#include "platform/Engine.h"
#include "platform/graphics/Camera.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "table/cards/Card.h"
#include "table/cards/CardTemplate.h"
#include "table/input/CardsInputSystem.h"
#include "table/views/PlayerHand.h"

#include <algorithm>

namespace qv {

using namespace platform;

namespace {

constexpr int PoolSize = 40;
// An index into the main hand's Cards() after regrouping, not a card id; with ten cards it must
// stay within 0 to 9.
constexpr int DraggedCard = 6;
constexpr Vector3 DragTo{-144, 20, 0}; // The pointer; the card it catches lies right of it.
constexpr int PressFrame = 3;
constexpr int DragFrames = 12;

// Presses on a card of the user's hand and lifts it, through the pointer, as a finger would.
class DemoFinger : public Component {
public:
    Ref<qv::Card> Card;

protected:
    // Counts only frames in which both camera and card exist. Frames 0 to 2 pass idle, 3 presses,
    // 4 to 15 move; then feeding stops without a pointer-up, so the card stays held.
    void Update() override {
        const Camera* camera = Camera::Main();
        if (!camera || !Card || _frame > PressFrame + DragFrames)
            return;
        // Read once, at the press: the card moves during the drag, and reading it again would
        // shift the start of the path.
        if (_frame == PressFrame)
            _from = Card->GetTransform().Position();
        const auto screen = [camera](Vector3 world) { return camera->WorldToScreenPoint(world).XY(); };
        if (_frame == PressFrame) {
            Service<Input>().FeedPointerDown(screen(_from));
        } else if (_frame > PressFrame) {
            // Runs from 1/12 in frame 4 to 1 in frame 15, so the last move lands on DragTo.
            const float t = static_cast<float>(_frame - PressFrame) / DragFrames;
            Service<Input>().FeedPointerMove(screen(_from + (DragTo - _from) * t));
        }
        ++_frame;
    }

private:
    int _frame = 0;
    Vector3 _from;
};

void EnsureCardPool() {
    // A pool already made under this name is reused, whatever its size.
    const auto& pools = PoolManager::GetPoolParts();
    if (std::ranges::any_of(pools, [](const PoolManager::PoolPart& part) { return part.name == "Card"; }))
        return;
    GameObject& sample = *Service<Templates>().Instantiate(CardTemplate::Path);
    sample.GetTransform().SetPosition({-2000, 0, 0});
    PoolManager::Initialize({{.name = "Card", .templateObject = sample.GetComponent<PoolObject>(), .count = PoolSize}});
    sample.SetActive(false);
}

PlayerHand& AddHand(Anchor anchor, Vector3 center, float scale, float width) {
    GameObject& root = GameObject::Create(anchor == Anchor::Bot ? "Hand Bot" : anchor == Anchor::Left ? "Hand Left"
                                                                                                       : "Hand Right");
    auto& hand = root.AddComponent<PlayerHand>();
    hand.Anchor = anchor;
    hand.IsMainHand = anchor == Anchor::Bot;
    hand.CardsScale = scale;
    hand.ContainerWidth = width;
    const auto place = [&root](const char* name, Vector3 at) -> Transform& {
        GameObject& child = GameObject::Create(name, &root);
        child.GetTransform().SetPosition(at);
        return child.GetTransform();
    };
    hand.CardsContainer = place("CardsContainer", center);
    hand.CardsCenter = place("CardsCenter", center);
    hand.DistributionDestination = place("DistributionDestination", center);
    hand.DistributionDestination2 = place("DistributionDestination2", center);
    hand.FillDestination = place("FillDestination", center + Vector3{0, 60, 0});
    // Init comes after the anchor, scale and places are set, and before the callers fill the hand
    // with SetCards.
    hand.Init();
    return hand;
}

CardList Deal(std::initializer_list<std::pair<CardRank, CardSuit>> cards, int firstId, int status) {
    CardList values;
    int id = firstId;
    for (const auto& [rank, suit] : cards)
        values.emplace_back(std::to_string(id++), status, rank, suit);
    return values;
}

} // namespace

void AddTableDemoHands() {
    using enum CardRank;
    using enum CardSuit;
    EnsureCardPool();
    GameObject::Create("CardsInputSystem").AddComponent<CardsInputSystem>();

    PlayerHand& main = AddHand(Anchor::Bot, {0, -250, 0}, 0.52f, 0);
    main.SetCards(Deal({{rank_A, suit_H}, {rank_K, suit_H}, {rank_Q, suit_H}, {rank_10, suit_D}, {rank_J, suit_D},
                        {rank_9, suit_D}, {rank_A, suit_C}, {rank_K, suit_C}, {rank_Q, suit_S}, {rank_9, suit_S}},
                       0, 1),
                  suit_I);
    main.RebulidCardsGroups(false);
    main.MakeCardsValid();
    // Picked only after the regrouping, which may change the card found at this index.
    GameObject::Create("DemoFinger").AddComponent<DemoFinger>().Card = main.Cards()[DraggedCard];

    for (const auto& [anchor, x, status] : {std::tuple{Anchor::Left, -474.0f, 2}, std::tuple{Anchor::Right, 474.0f, 3}}) {
        PlayerHand& other = AddHand(anchor, {x, 215, 0}, 0.28f, 170);
        CardList backs;
        // Ids run 20 to 29 on the left and 30 to 39 on the right, clear of the user's 0 to 9. Rank
        // and suit are the same throughout, so within a row the id alone tells the cards apart.
        for (int i = 0; i < 10; ++i)
            backs.emplace_back(std::to_string(10 * status + i), status, rank_I, suit_I);
        other.SetCards(backs, suit_I);
    }
}

} // namespace qv
