/*
 * Registers two scenes that are built entirely in code. The first lays out card faces, skins, a
 * deal, throws, a fan and a fading card at fixed places; the second sets up only camera, table and
 * bank and leaves the rest to the seats demo. Cards come from TakeCard, which instantiates
 * CardTemplate::Path, so that template has to be registered before a scene is built.
 */
#include "table/demo/TableDemo.h"

#include "core/art/GameArt.h"
#include "platform/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"
#include "platform/sprites/SpriteLibrary.h"
#include "platform/ui/Builders.h"
#include "table/cards/Card.h"
#include "table/cards/CardBackBank.h"
#include "table/cards/CardTemplate.h"
#include "table/demo/TableDemoHands.h"
#include "table/demo/TableDemoDeal.h"
#include "table/demo/TableDemoSeats.h"
#include "table/demo/TableMenuDemo.h"

namespace qv {

using namespace platform;
using Params = CardAnimation::CardAnimationParams;

namespace {

constexpr Vector3 Deck{-470, -220, 0};
constexpr float FaceUp = 180; // Degrees about y.
constexpr float RowScale = 0.34f;
constexpr float FaceScale = 0.3f;
constexpr float FanScale = 0.3f;
constexpr float HandScale = 0.52f;
constexpr CardRank Ranks[] = {CardRank::rank_9, CardRank::rank_10, CardRank::rank_J,
                              CardRank::rank_Q, CardRank::rank_K,  CardRank::rank_A};
constexpr const char* OtherSkins[] = {"card_back_ruby", "card_back_forest", "card_back_violet", "card_back_sand"};

// The angle and `opened` are separate settings, and the caller has to make them agree: face-up
// cards here pass a y angle of FaceUp together with true.
Card& TakeCard(std::optional<CardValue> value, Vector3 position, Vector3 angles, float scale, bool opened) {
    GameObject& object = *Service<Templates>().Instantiate(CardTemplate::Path);
    Card& card = *object.GetComponent<Card>();
    // The reset comes first, so that it cannot undo the value, side and pose set after it.
    card.SetDefaultState();
    card.SetValue(std::move(value));
    card.SetIsOpened(opened);
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetEulerAngles(angles);
    object.GetTransform().SetLocalScale(Vector3::All(scale));
    return card;
}

CardValue ValueOf(CardRank rank, CardSuit suit) {
    return {"0", 0, rank, suit};
}

void AddTable() {
    GameObject& cloth = GameObject::Create("Table");
    // Far behind the cards, which lie at z 0 or nearer, and behind their projected shadows, which
    // follow 91 units behind each card.
    cloth.GetTransform().SetPosition({0, 0, 800});
    cloth.AddComponent<SpriteRenderer>().SetSprite(
        Service<SpriteLibrary>().GetAtlas(GameArt::Tables)->GetSprite("table_standard"));
}

CardBackBank& AddBackBank() {
    auto& bank = GameObject::Create("CardBackBank").AddComponent<CardBackBank>();
    // Until the atlas is set, GetCardBack returns null, so this has to precede AddOtherSkins.
    bank.Atlas = Service<SpriteLibrary>().GetAtlas(GameArt::CardBacks);
    return bank;
}

// Two rows of twelve, flat and face up.
void AddFaces() {
    int index = 0;
    for (const CardSuit suit : AllSuits) {
        for (const CardRank rank : Ranks) {
            // The index runs on across the suits: 0 to 11 fill the upper row from x -352 to 352,
            // and 12 starts the lower row at -352 again.
            const float x = -352 + 64 * static_cast<float>(index % 12);
            const float y = index < 12 ? 252 : 156;
            TakeCard(ValueOf(rank, suit), {x, y, 0}, {0, FaceUp, 0}, FaceScale, true);
            ++index;
        }
    }
}

// Shown through the bank, as a free room's skin would be.
void AddOtherSkins(const CardBackBank& bank) {
    // Four skins, 72 units apart, stand at -530, -458, -386 and -314.
    float x = -530;
    for (const char* skin : OtherSkins) {
        GameObject& back = GameObject::Create(skin);
        back.GetTransform().SetPosition({x, 40, 0});
        back.GetTransform().SetLocalScale(Vector3::All(RowScale));
        back.AddComponent<SpriteRenderer>().SetSprite(bank.GetCardBack(skin));
        x += 72;
    }
}

// A deck with one card on its way to the top seat.
void AddDeal() {
    // Each card lies one unit further right, up and nearer than the one before, so the edges show
    // and the later card covers the earlier. The dealt card continues the series at 4 and so
    // starts on top.
    for (int i = 0; i < 4; ++i)
        TakeCard(std::nullopt, Deck + Vector3{static_cast<float>(i), static_cast<float>(i), -static_cast<float>(i)}, {},
                 HandScale, false);
    Card& dealt = TakeCard(ValueOf(CardRank::rank_K, CardSuit::suit_C), Deck + Vector3{4, 4, -4}, {}, 0.6f, false);
    dealt.CardAnimation->PlayAnimation({.Index = 1,
                                        .AnimationName = CardAnimType::deal,
                                        .DestinationPosition = {-150, -60, -20},
                                        .Delay = 0.3f,
                                        .StartAnchor = Anchor::Top});
}

// Another player's card in the air, bent and face up, with its projected shadow; and one laid on the cloth.
void AddThrows() {
    // Starts face down with a quarter turn about z, as a card held at a side seat; the pose is set
    // before the animation starts from it.
    Card& thrown =
        TakeCard(ValueOf(CardRank::rank_Q, CardSuit::suit_H), {460, -160, -20}, {0, 0, 90}, HandScale, false);
    thrown.CardAnimation->PlayAnimation({.AnimationName = CardAnimType::discard_other_player,
                                         .DestinationPosition = {200, -190, -10},
                                         .DestinationScale = 0.62f,
                                         .Delay = 0.217f});
    Card& laid = TakeCard(ValueOf(CardRank::rank_A, CardSuit::suit_S), {40, -30, -5}, {0, FaceUp, -6}, 0.62f, true);
    laid.CardAnimation->ShowShadowOnTable();
}

// A small fan with its side shadows.
void AddFan() {
    const CardValue cards[] = {ValueOf(CardRank::rank_A, CardSuit::suit_H),
                               ValueOf(CardRank::rank_10, CardSuit::suit_H),
                               ValueOf(CardRank::rank_K, CardSuit::suit_D), ValueOf(CardRank::rank_Q, CardSuit::suit_D),
                               ValueOf(CardRank::rank_9, CardSuit::suit_C)};
    for (int i = 0; i < 5; ++i) {
        // Runs from -2 to 2 around the middle card. The first card lands at x 258, y 60, z -26
        // with a z angle of 10, the last at x 402, y 60, z -34 with -10. The square lowers both
        // ends by 8 to form an arc, and the falling z puts each card over the one to its left.
        const float step = static_cast<float>(i - 2);
        Card& card = TakeCard(cards[i], {330 + 36 * step, 68 - 2 * step * step, -30 - 2 * step},
                              {0, FaceUp, -5 * step}, FanScale, true);
        card.CardAnimation->ShowShadowLeft();
    }
}

// Face up on its double-sided body over the laid card, fading out.
void AddFaded() {
    Card& faded = TakeCard(ValueOf(CardRank::rank_J, CardSuit::suit_S), {110, -80, -8}, {0, FaceUp, 10}, 0.62f, true);
    // CardTemplate gives the transparency the double-sided mesh as its renderer, so the fade would
    // not show on the one-sided body.
    faded.CardAnimation->SetCurrentMeshState(CardAnimation::MeshState::DoubleSided);
    faded.MakeTransparency(true);
}

void BuildScene() {
    ui::AddCamera();
    AddTable();
    // The bank is created before AddOtherSkins, which reads its sprites from it.
    const CardBackBank& bank = AddBackBank();
    AddFaces();
    AddOtherSkins(bank);
    AddDeal();
    AddThrows();
    AddFan();
    AddFaded();
    AddTableDemoHands();
    AddTableDemoDeal();
}

// The seats need a table controller of their own: the deal's drives its own seats.
void BuildSeatsScene() {
    ui::AddCamera();
    AddTable();
    // The returned reference is not needed here; once started, the bank can be reached through
    // CardBackBank::Instance.
    AddBackBank();
    AddTableDemoSeats();
}

} // namespace

void TableDemo::Register() {
    // Passes the builder function itself, without calling it, so registering creates no objects
    // here.
    Service<SceneManager>().Register(SceneName, BuildScene);
    Service<SceneManager>().Register(SeatsSceneName, BuildSeatsScene);
    TableMenuDemo::Register();
}

} // namespace qv
