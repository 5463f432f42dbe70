/*
 * Checks two animated pieces of the table against stepped time: a suit sign that flies in from a
 * seat and later leaves, and a clip that carries a trick off towards its winner. Both fixtures
 * assemble their objects by hand inside Build and call Step before a test uses them. The tests
 * start a movement, go on with Advance to moments around an expected change and compare
 * transforms, so changing a duration or an offset in the animations breaks them.
 */
#include "TableFixture.h"
#include "core/art/GameArt.h"
#include "core/pools/PoolManager.h"
#include "core/pools/PoolObject.h"
#include "core/screen/CameraScaler.h"
#include "platform/scene/Templates.h"
#include "platform/sprites/SpriteLibrary.h"
#include "table/cards/Card.h"
#include "table/cards/CardBackBank.h"
#include "table/cards/CardTemplate.h"
#include "table/views/LonelyTrump.h"
#include "table/views/TableAnimation.h"

namespace qv::test {
namespace {

using namespace platform;

class LonelyTrumpTest : public ClientHarness {
protected:
    LonelyTrumpTest() {
        Build([this] {
            GameObject& root = GameObject::Create("Trump");
            Sign = &root.AddComponent<LonelyTrump>();
            GameObject& container = GameObject::Create("Container", &root);
            Sign->Container = &container;
            Sign->Renderer = &container.AddComponent<SpriteRenderer>();
            // The sprites are separate objects, so comparing pointers tells which index was
            // picked; suit_C must select index 2.
            for (int i = 0; i < 6; ++i)
                Sign->SuitSprites.push_back(std::make_shared<Sprite>());
            Sign->DefaultPosition = &GameObject::Create("Rest", &root).GetTransform();
            Sign->DefaultPosition->SetPosition({400, 200, -10});
        });
        Step();
    }

    Vector3 At() const { return Sign->Container->GetTransform().Position(); }

    Ref<LonelyTrump> Sign;
};

TEST_F(LonelyTrumpTest, FliesInFromTheSeatAndRestsAtItsPlace) {
    EXPECT_FALSE(Sign->Container->ActiveSelf());
    Sign->PlayAnimationShow(CardSuit::suit_C, Anchor::Left);
    EXPECT_TRUE(Sign->IsOpen());
    EXPECT_EQ(Sign->Renderer->GetSprite(), Sign->SuitSprites[2]);
    const float w = CameraScaler::SafeWidhtExpand640();
    // The flight from the left starts 70 units beyond the left edge: a width of 1000 around a
    // centre of 0 would give x = -570.
    EXPECT_NEAR(At().x, -w / 2 - 70 + CameraScaler::SafeCenter(), 1e-3);
    EXPECT_NEAR(At().z, -350, 1e-3);
    EXPECT_NEAR(Sign->Container->GetTransform().EulerAngles().z, 270, 1e-2);
    // The sign still has its flight depth of -350 at 0.4 s and must match the resting place on all
    // three axes at 0.45 s.
    Advance(0.4);
    EXPECT_NEAR(At().z, -350, 1e-3);
    Advance(0.05);
    EXPECT_NEAR((At() - Vector3{400, 200, -10}).Magnitude(), 0, 1e-3);
}

TEST_F(LonelyTrumpTest, ShowsOnceUntilItLeavesAndLeavesUpwardsAfterAWait) {
    Sign->PlayAnimationShow(CardSuit::suit_I, Anchor::Bot); // The suit none: nothing.
    EXPECT_FALSE(Sign->IsOpen());
    Sign->Show(CardSuit::suit_H);
    EXPECT_NEAR((At() - Vector3{400, 200, -10}).Magnitude(), 0, 1e-3);
    Sign->PlayAnimationShow(CardSuit::suit_S, Anchor::Top); // Open: nothing.
    EXPECT_EQ(Sign->Suit(), CardSuit::suit_H);

    Sign->PlayAnimationHide();
    EXPECT_FALSE(Sign->IsOpen());
    EXPECT_EQ(Sign->Suit(), CardSuit::suit_I);
    // Hiding closes the sign and clears its suit at once, but the movement waits: y is still the
    // resting 200 after 2.4 s, and by 2.85 s the sign is 70 units above the top edge.
    Advance(2.4);
    EXPECT_NEAR(At().y, 200, 1e-3);
    Advance(0.45);
    EXPECT_NEAR(At().y, CameraScaler::SafeHeight640() / 2 + 70, 1e-3);
    EXPECT_TRUE(Sign->Container->ActiveSelf());

    // The container is still active here, so it is the open state, not the active flag, that
    // blocks a second show.
    Sign->PlayAnimationShow(CardSuit::suit_H, Anchor::Bot); // The same suit flies in again.
    EXPECT_TRUE(Sign->IsOpen());
    Sign->SetDefaultState();
    EXPECT_FALSE(Sign->Container->ActiveSelf());
}

// The clip on a real controller's seats: seat 1 Bot, 2 Left, 3 Right.
class TableAnimationTest : public ClientHarness {
protected:
    TableAnimationTest() {
        Build([this] {
            auto& bank = GameObject::Create("Bank").AddComponent<CardBackBank>();
            bank.Atlas = Service<SpriteLibrary>().GetAtlas(GameArt::CardBacks);
            GameObject& root = GameObject::Create("Table");
            Table = &root.AddComponent<Quorvane>();
            const Anchor anchors[] = {Anchor::Bot, Anchor::Left, Anchor::Right};
            for (const Anchor anchor : anchors) {
                auto& view = GameObject::Create("Seat", &root).AddComponent<PlayerView>();
                view.Anchor = anchor;
                Table->Players.push_back(&view);
            }
            GameObject& clean = GameObject::Create("Clean", &root);
            clean.AddComponent<Animation>();
            Clean = &clean.AddComponent<TableAnimation>();
            Clean->cardsContainer = &clean.GetTransform();
            Clean->cardBot = &GameObject::Create("Bot", &clean).GetTransform();
            Clean->cardTop = &GameObject::Create("Top", &clean).GetTransform();
            Clean->cardLeft = &GameObject::Create("Left", &clean).GetTransform();
            Clean->cardRight = &GameObject::Create("Right", &clean).GetTransform();
        });
        Step();
        GameObject& sample = *Service<Templates>().Instantiate(CardTemplate::Path);
        sample.SetActive(false);
        // The pool has to be filled before TakeCard can draw from it; its 4 cards cover the 3 of
        // the trick.
        PoolManager::Initialize({{.name = "Card", .templateObject = sample.GetComponent<PoolObject>(), .count = 4}});
        Table->UpdateGame(MakeCommand(qv::GameState::Play, 1));
        Clean->Init();
        Step();
    }

    // The status also serves as the card's id text. Its last digit matches the seat: 22 is logged
    // as position 2 and its card goes under Left.
    Card& TakeCard(int status) {
        Card& card = *PoolManager::GetObject("Card")->GetComponent<Card>();
        card.SetDefaultState();
        card.SetValue(CardValue{std::to_string(status), status, CardRank::rank_9, CardSuit::suit_S});
        return card;
    }

    Ref<Quorvane> Table;
    Ref<TableAnimation> Clean;
};

TEST_F(TableAnimationTest, TheClipCarriesTheTrickToTheWinnerAndReturnsTheCards) {
    std::vector<Ref<Card>> cards{&TakeCard(21), &TakeCard(22), &TakeCard(23)};
    Clean->RunAnimation(cards, Anchor::Right);
    EXPECT_EQ(cards[0]->GetGameObject().Parent()->Name(), "Bot");
    EXPECT_EQ(cards[1]->GetGameObject().Parent()->Name(), "Left");
    EXPECT_EQ(cards[2]->GetGameObject().Parent()->Name(), "Right");
    EXPECT_TRUE(Logs.Contains("Status: 22, position: 2, anchor: Left"));
    EXPECT_TRUE(Clean->GetComponent<Animation>()->IsPlaying());

    // The checks below are offsets from t0. They fall at 1.64 s, at 2.44 s, which is 0.04 s before
    // the end event at 2.48 s, and at 2.49 s, just after it.
    const float t0 = 0.92f;
    const Transform& own = Clean->GetTransform();
    Advance(t0 + 0.72);
    EXPECT_NEAR(cards[0]->CardAnimation->Bend->Angle, 60, 0.5); // Every card bends, none the other way.
    EXPECT_NEAR(cards[2]->CardAnimation->Bend->Angle, 60, 0.5);
    EXPECT_NEAR(Clean->cardBot->LocalEulerAngles().z, 90, 1e-2);
    Advance(0.8);
    const float cs = CameraScaler::SafeCenter();
    // The winner sits on the right, so the whole container ends 200 units beyond the right edge.
    EXPECT_NEAR(own.LocalPosition().x, cs + CameraScaler::SafeWidhtExpand640() / 2 + 200, 1e-2);
    EXPECT_NEAR(own.LocalEulerAngles().z, 7, 1e-2);
    EXPECT_EQ(Clean->GetCards().size(), 3u);
    Advance(0.05); // The end event at t0 + 1.56.
    EXPECT_TRUE(Clean->GetCards().empty());
    EXPECT_FALSE(cards[0]->GetGameObject().ActiveSelf());
}

} // namespace
} // namespace qv::test
