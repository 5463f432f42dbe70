/*
 * Drags cards with simulated pointer events and checks where they go, how they bend and tilt, and
 * which zone a drop reports. The fixture builds a camera and the card input system; each test then
 * lays a card at Rest, presses, moves and releases through the pointer helpers, and reads the
 * result from the card and from the table's record of drops. Tests that loop over cases clear that
 * record and switch the used card off, so that each case meets only its own card and drop.
 */
#include "HandFixture.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/ui/Builders.h"
#include "table/input/CardsInputSystem.h"

#include <functional>

namespace qv::test {
namespace {

using namespace platform;

constexpr float Floor = -307.8f;   // -640 / 2 + 12.2.
constexpr float DropLine = -238.9f; // The floor and half of a card of scale 0.52, 137.8 high.
constexpr Vector3 Rest{0, -250, 0};

// Cards dragged through the real pointer path, on a screen where a pixel is a table unit.
class CardDragTest : public HandFixture {
protected:
    CardDragTest() {
        Build([] {
            ui::AddCamera();
            GameObject::Create("Input").AddComponent<CardsInputSystem>();
        });
        Step();
    }

    // A face-up card of the user's, valid, lying at `at`.
    Card& HandCard(Vector3 at = Rest) {
        Card& card = PoolCard(Value(0, CardRank::rank_Q, CardSuit::suit_H));
        Transform& transform = card.GetTransform();
        transform.SetPosition(at);
        transform.SetEulerAngles({0, 180, 0});
        transform.SetLocalScale(Vector3::All(0.52f));
        card.CardAnimation->SetCurrentMeshState(CardAnimation::MeshState::DoubleSided);
        card.SetIsValid(true);
        return card;
    }

    // The table's origin is the middle of a 1138 by 640 screen, so the rest position (0, -250) is
    // pixel (569, 70).
    static Vector2 Pixel(Vector2 world) { return world + Vector2{569, 320}; }

    // Presses at `from`, moves through `path` and stops there, all in table units.
    void DragThrough(Vector2 from, std::initializer_list<Vector2> path) {
        PointerDown(Pixel(from));
        for (const Vector2 point : path)
            PointerMove(Pixel(point));
    }
};

// The drop line moves with the card's height: half of it is added to the floor, so a taller card
// must be lifted further.
TEST_F(CardDragTest, TheLinesFollowTheSafeHeightAndTheCardsHeight) {
    EXPECT_NEAR(CardDrag::FloorLine(), Floor, 0.001f);
    EXPECT_NEAR(CardDrag::DropLine(Card::Size.y * 0.52f), DropLine, 0.001f);
    Service<Screen>().SetSize(1024, 768); // 4:3 shows 853.5 units of height.
    EXPECT_NEAR(CardDrag::FloorLine(), -853.5f / 2 + 12.2f, 0.01f);
    // At 4:3 the floor is -426.75 + 12.2 = -414.55, and a card 100 high has its drop line at
    // -364.55. A point exactly on the line is still zone 0. Above it, x = 0 belongs to zone 1 and
    // the least step to the right gives zone 2. The last point, at -377, is below the line, so its
    // x does not count.
    const std::tuple<Vector2, int> zones[] = {
        {{0, CardDrag::FloorLine() + 50}, 0}, {{0, -200}, 1}, {{0.01f, -200}, 2}, {{-300, 100}, 1}, {{300, -377}, 0}};
    for (const auto& [at, zone] : zones)
        EXPECT_EQ(CardDrag::DropZone(at, 100), zone) << at.x << " " << at.y;
}

TEST_F(CardDragTest, ADraggedCardFollowsThePointerAndDropsInTheZoneWhereItIsLet_go) {
    struct Case {
        const char* Name;
        Vector2 To; // Where the pointer takes the card's centre.
        // Where the card's centre ends up; it differs from To only below the floor, where y stops
        // at -307.8 instead of -320.
        Vector2 Lands;
        int Zone;
    };
    const Case cases[] = {
        {"on the drop line", {0, DropLine}, {0, DropLine}, 0},
        {"above it, in the middle", {0, -100}, {0, -100}, 1},
        {"above it, right of the middle", {50, -100}, {50, -100}, 2},
        {"above it, on the left", {-200, 0}, {-200, 0}, 1},
        {"below the floor", {30, -320}, {30, Floor}, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        Table->Drops.clear();
        Card& card = HandCard();
        // The press is at the card's centre, so the centre follows the pointer exactly. The first
        // move goes to the midpoint, such as (0, -175) on the way to (0, -100), so the drag takes
        // more than one step.
        DragThrough(Rest.XY(), {{test.To.x / 2, (Rest.y + test.To.y) / 2}, test.To});
        EXPECT_TRUE(card.CardDrag->Drag());
        const Vector3 at = card.GetTransform().Position();
        EXPECT_NEAR(at.x, test.Lands.x, 0.01f);
        EXPECT_NEAR(at.y, test.Lands.y, 0.01f);
        EXPECT_NEAR(at.z, 0, 0.01f);
        // The height above the drop line sets both angles. At y = -100 the lift is 138.9, which
        // gives a bend of about 25.3 and a tilt of about 21.4 degrees; on or below the line the
        // lift is 0 and the card must lie flat.
        const float lift = std::max(0.0f, test.Lands.y - DropLine);
        EXPECT_NEAR(card.CardAnimation->Bend->Angle, lift / 5.5f, 0.01f);
        if (lift > 0) {
            EXPECT_NEAR(card.GetTransform().EulerAngles().x, lift / 6.5f, 0.01f);
            EXPECT_NEAR(card.GetTransform().EulerAngles().y, 180, 0.01f);
        }
        PointerUp(Pixel(test.To));
        EXPECT_FALSE(card.CardDrag->Drag());
        ASSERT_EQ(Table->Drops.size(), 1u);
        EXPECT_EQ(Table->Drops[0].Zone, test.Zone);
        EXPECT_FALSE(card.IsValid()); // The card is spent once dropped.
        // The next case presses at the same spot, so the spent card must not be there to catch it.
        card.GetGameObject().SetActive(false);
    }
}

TEST_F(CardDragTest, ThePressKeepsWhereOnTheCardThePointerCaughtIt) {
    Card& card = HandCard();
    card.CardAnimation->ShowShadowLeft();
    // The press is 20 right of and 30 above the centre at (0, -250). With that offset kept, a
    // pointer at (70, -150) puts the centre at (50, -180); without it the card would jump to the
    // pointer.
    DragThrough({20, -220}, {{70, -150}});
    EXPECT_NEAR(card.GetTransform().Position().x, 50, 0.01f);
    EXPECT_NEAR(card.GetTransform().Position().y, -180, 0.01f);
    EXPECT_EQ(ShadowOf(card), "none");
    EXPECT_GE(Table->ShadowsHidden, 1);
    EXPECT_EQ(Table->BannersHidden, 1);
    PointerUp(Pixel({70, -150}));
    ASSERT_EQ(Table->Drops.size(), 1u);
    EXPECT_EQ(Table->Drops[0].Zone, 2);
}

TEST_F(CardDragTest, ACardThatMayNotMoveStaysAndIsNotDroppedButStillGetsItsRelease) {
    const std::pair<const char*, std::function<void(Card&)>> cases[] = {
        {"invalid", [](Card& card) { card.SetIsValid(false); }},
        {"animating",
         [](Card& card) {
             // The animation ends where the card already lies and outlasts the gesture, so any
             // change of place could only come from the drag.
             card.CardAnimation->PlayAnimation(
                 {.AnimationName = CardAnimType::move, .DestinationPosition = Rest, .Duration = 5});
         }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        Table->Drops.clear();
        Card& card = HandCard();
        make(card);
        // Lifted far from any card.
        DragThrough(Rest.XY(), {{0, -100}, {400, 250}});
        // The press is still held by the card even though it may not move, which is why the
        // release has to reach it.
        EXPECT_TRUE(card.CardDrag->Drag());
        EXPECT_NEAR(card.GetTransform().Position().y, Rest.y, 0.01f);
        EXPECT_EQ(Table->BannersHidden, 0);
        PointerUp(Pixel({400, 250}));
        EXPECT_FALSE(card.CardDrag->Drag());
        EXPECT_TRUE(Table->Drops.empty());
        // The release let go of the card: a later press elsewhere does not reach it.
        DragThrough({400, 250}, {{300, 200}});
        EXPECT_FALSE(card.CardDrag->Drag());
        PointerUp(Pixel({300, 200}));
        // The five-second animation would otherwise still be running when the next case begins.
        card.CardAnimation->KillAllAnimations();
        card.GetGameObject().SetActive(false);
    }
}

TEST_F(CardDragTest, ABlockerOverACardTakesThePress) {
    const std::pair<const char*, std::function<GameObject&()>> blockers[] = {
        {"an interface panel",
         []() -> GameObject& {
             Canvas& canvas = ui::AddCanvas("Panel", 5, {1138, 640});
             return ui::AddPanel(canvas, "Block", ui::Fill()).GetGameObject();
         }},
        {"a collider nearer the viewer",
         []() -> GameObject& {
             // Cards are pressed at z = 0, so -100 puts this block in front of them, and its size
             // covers the whole screen.
             GameObject& block = GameObject::Create("GamePlayBlock");
             block.GetTransform().SetPosition({0, 0, -100});
             block.AddComponent<BoxCollider2D>().Size = {1138, 640};
             return block;
         }},
    };
    for (const auto& [name, make] : blockers) {
        SCOPED_TRACE(name);
        Card& card = HandCard();
        GameObject& blocker = make();
        // A frame passes before the press so that the new blocker is in place when the pointer
        // looks for its target.
        Step();
        DragThrough(Rest.XY(), {{0, -100}});
        EXPECT_FALSE(card.CardDrag->Drag());
        EXPECT_NEAR(card.GetTransform().Position().y, Rest.y, 0.01f);
        PointerUp(Pixel({0, -100}));
        EXPECT_TRUE(Table->Drops.empty());

        // The same gesture is repeated without the blocker; that it now drags the card shows that
        // the blocker alone had stopped it.
        blocker.SetActive(false);
        Step();
        DragThrough(Rest.XY(), {{0, -100}});
        EXPECT_TRUE(card.CardDrag->Drag());
        PointerUp(Pixel({0, -100}));
        EXPECT_EQ(Table->Drops.size(), 1u);
        Table->Drops.clear();
        card.GetGameObject().SetActive(false);
    }
}

} // namespace
} // namespace qv::test
