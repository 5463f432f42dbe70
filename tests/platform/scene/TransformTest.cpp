/*
 * Checks how positions, angles and scales convert between an object and its parents, and how
 * anchored rectangles are laid out. The first tests use values small enough to work out by hand.
 * The holder tests place a card in turned and scaled parents and compare the directions of its
 * axes or its corners instead of its angles, because different angles can describe the same turn.
 * The last test follows one rectangle through several anchor settings.
 */
#include "platform/tween/Tweens.h"
#include "support/Geometry.h"
#include "support/Harness.h"

#include <random>

namespace qv::test {
namespace {

using namespace platform;
using TransformTest = Harness;

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalValues) {
    GameObject& parent = GameObject::Create("parent");
    parent.GetTransform().SetPosition({100, 0, -1});
    parent.GetTransform().SetEulerAngles({0, 0, 90});
    parent.GetTransform().SetLocalScale(Vector3::All(2));

    Transform& kept = GameObject::Create("kept").GetTransform();
    kept.SetPosition({100, 20, 3});
    // Keeps the world pose by default. The offset from the parent is (0, 20, 4); undoing the
    // quarter turn gives (20, 0, 4) and halving for the scale gives (10, 0, 2). The angle becomes
    // 0 - 90, read as 270, and the scale 1 / 2.
    kept.GetGameObject().SetParent(&parent);
    EXPECT_THAT(kept.Position(), IsAt3(100, 20, 3));
    EXPECT_THAT(kept.LocalPosition(), IsAt3(10, 0, 2));
    EXPECT_THAT(kept.LocalEulerAngles(), IsAt3(0, 0, 270));
    EXPECT_THAT(kept.LocalScale(), IsAt3(0.5, 0.5, 0.5));

    Transform& moved = GameObject::Create("moved").GetTransform();
    moved.SetPosition({10, 0, 0});
    // With false the local values stay and the world pose changes: (10, 0, 0) doubles to (20, 0,
    // 0), turns to (0, 20, 0) and lands at (100, 20, -1).
    moved.GetGameObject().SetParent(&parent, false);
    EXPECT_THAT(moved.Position(), IsAt3(100, 20, -1));
    EXPECT_THAT(moved.Up(), IsAt3(-1, 0, 0));
}

TEST_F(TransformTest, AnglesReadBackAsSet) {
    Transform& card = GameObject::Create("card").GetTransform();
    card.SetEulerAngles({-10, 540, 360});
    // Angles are wrapped into one turn: -10 + 360 = 350, 540 - 360 = 180, and 360 becomes 0.
    EXPECT_EQ(card.EulerAngles(), (Vector3{350, 180, 0}));
    card.SetEulerAngles({0, 180, 0});
    EXPECT_THAT(card.Forward(), IsAt3(0, 0, -1));
    // Bringing up from +y to +x is a quarter turn clockwise, which is -90 about z and reads as
    // 270.
    card.SetUp({1, 0, 0});
    EXPECT_THAT(card.EulerAngles(), IsAt3(0, 0, 270));
}

TEST_F(TransformTest, WorldAnglesTakeXWithinAQuarterTurnAndGiveZUpAtTheLock) {
    // Local angles read back as they were set, apart from wrapping. World angles are worked out
    // anew, with x from 270 up through 0 to 90. At x = 90 the turns about y and z merge, so z
    // reads 0 and y takes 30 - 40 = -10, or 350. At x = -90 they add up instead: 30 + 40 = 70.
    const struct {
        Vector3 Set, Local, World;
    } cases[] = {
        {{180, 0, 20}, {180, 0, 20}, {0, 180, 200}}, // Turned over about x reads as turned over about y.
        {{-30, 200, -5}, {330, 200, 355}, {330, 200, 355}},
        {{90, 30, 40}, {90, 30, 40}, {90, 350, 0}},
        {{-90, 30, 40}, {270, 30, 40}, {270, 70, 0}},
    };
    Transform& card = GameObject::Create("card").GetTransform();
    for (const auto& c : cases) {
        card.SetEulerAngles(c.Set);
        EXPECT_THAT(card.LocalEulerAngles(), IsAt3(c.Local.x, c.Local.y, c.Local.z));
        EXPECT_THAT(card.EulerAngles(), IsAt3(c.World.x, c.World.y, c.World.z));
    }
}

// Holders turned about each axis and about several at once, one of them edge-on (x at 90), with cards lying face
// down in them as the table lays them.
const Vector3 holderAngles[] = {{0, 0, 30}, {30, 0, 0}, {0, 30, 0}, {20, 40, 30}, {-70, 200, 10}, {90, 0, 45}};
// Each has the half turn about y; the second adds a turn about z, and the third turns about x as
// well.
const Vector3 cardAngles[] = {{0, 180, 0}, {0, 180, 5}, {12, 180, 340}};

class TransformInHolderTest : public Harness {
protected:
    // A turned, moved and scaled holder.
    static GameObject& Holder(Vector3 angles) {
        GameObject& holder = GameObject::Create("holder");
        holder.GetTransform().SetPosition({50, -20, 3});
        holder.GetTransform().SetEulerAngles(angles);
        // The same on each axis, since an uneven scale would skew a child turned inside it and its
        // axes would no longer meet at right angles.
        holder.GetTransform().SetLocalScale(Vector3::All(2));
        return holder;
    }

    // A card in a new holder.
    static Transform& CardIn(Vector3 holder, Vector3 card) {
        Transform& placed = GameObject::Create("card", &Holder(holder)).GetTransform();
        // Local values, so they pass through the holder's scale and turn. In an unturned holder
        // the card would lie at (70, -10, 3).
        placed.SetLocalPosition({10, 5, 0});
        placed.SetLocalEulerAngles(card);
        return placed;
    }

    // The card's drawn corners in the world.
    static std::array<Vector3, 4> Corners(const Transform& card) {
        // Counterclockwise from the bottom left in the card's own space, for a card of 110 by 162.
        // The order must hold still, as corners are compared by index.
        return {card.TransformPoint({-55, -81, 0}), card.TransformPoint({55, -81, 0}), card.TransformPoint({55, 81, 0}),
                card.TransformPoint({-55, 81, 0})};
    }
};

TEST_F(TransformInHolderTest, WorldAnglesReadSetTurnAndReparentAsDrawn) {
    const Vector3 targets[] = {{0, 180, 0}, {15, 180, 300}};
    for (const Vector3 holder : holderAngles) {
        for (const Vector3 local : cardAngles) {
            SCOPED_TRACE(testing::Message()
                         << "holder " << testing::PrintToString(holder) << ", card " << testing::PrintToString(local));
            Transform& card = CardIn(holder, local);
            // The angles may differ from those set, but turned back into axes they must point as
            // the card does.
            EXPECT_THAT(AxesOf(card.EulerAngles()), PointsAs(AxesOf(card))) << "read";

            for (const Vector3 target : targets) {
                card.SetEulerAngles(target);
                EXPECT_THAT(AxesOf(card), PointsAs(AxesOf(target))) << "set " << testing::PrintToString(target);

                // Back to the start, or the card would already lie at the target and the turn
                // would have nothing to do.
                card.SetLocalEulerAngles(local);
                tween::Rotate(card, target, 0.5f);
                // Has to cover the whole half second, because the check below is on the end pose.
                Step(31);
                EXPECT_THAT(AxesOf(card), PointsAs(AxesOf(target))) << "turned to " << testing::PrintToString(target);
            }

            card.SetLocalEulerAngles(local);
            const Affine drawn = AxesOf(card);
            const Vector3 position = card.Position();
            // Fetched while the card is still inside; once it is taken out, `Parent` no longer
            // leads to the holder.
            GameObject& holding = *card.GetGameObject().Parent();
            card.GetGameObject().SetParent(nullptr, true);
            EXPECT_THAT(AxesOf(card), PointsAs(drawn)) << "taken out";
            EXPECT_THAT(card.Position(), IsAt3(position.x, position.y, position.z));
            card.GetGameObject().SetParent(&holding, true);
            EXPECT_THAT(AxesOf(card), PointsAs(drawn)) << "put back";
            // The local position comes back as well, so the holder's offset, turn and scale were
            // all undone and applied again.
            EXPECT_THAT(card.LocalPosition(), IsAt3(10, 5, 0));
        }
    }
}

TEST_F(TransformInHolderTest, WorldAnglesSurviveARoundTripThroughTheParents) {
    // A fixed seed repeats the same angles from run to run, so a failure can be reproduced.
    std::mt19937 random(7);
    // Reaches past a full turn on both sides, so wrapping is tried too.
    std::uniform_real_distribution<float> angle(-360, 720);
    const auto anyAngles = [&] { return Vector3{angle(random), angle(random), angle(random)}; };
    std::vector<Vector3> targets(200);
    std::ranges::generate(targets, anyAngles);
    // Seen along y, where the turns about y and z share an axis.
    targets.insert(targets.end(), {{90, 30, 40}, {-90, 30, 40}, {270, 0, 10}, {89.9999f, 120, 200}, {90, 0, 0}});

    for (const Vector3 target : targets) {
        Transform& card = CardIn(anyAngles(), {});
        // Adds a second turned parent, so the world angles have to pass through two levels. With
        // false the holder keeps its local values and turns along when the outer one is turned.
        card.GetGameObject().Parent()->SetParent(&GameObject::Create("grand holder"), false);
        card.GetGameObject().Parent()->Parent()->GetTransform().SetEulerAngles(anyAngles());

        card.SetEulerAngles(target);
        const Vector3 read = card.EulerAngles();
        SCOPED_TRACE(testing::Message() << "set " << testing::PrintToString(target) << ", read "
                                        << testing::PrintToString(read));
        for (const float value : {read.x, read.y, read.z}) {
            // 360 itself is ruled out. It can slip in by rounding: as a float, -0.000001 + 360 is
            // exactly 360.
            EXPECT_GE(value, 0);
            EXPECT_LT(value, 360);
        }
        // Two separate checks: this one tells whether the card was turned rightly, the next
        // whether its angles were read rightly.
        EXPECT_THAT(AxesOf(card), PointsAs(AxesOf(target)));
        EXPECT_THAT(AxesOf(read), PointsAs(AxesOf(target)));
    }
}

TEST_F(TransformInHolderTest, ReparentingUnderTurnedHoldersAndBackKeepsTheCorners) {
    Transform& card = GameObject::Create("card").GetTransform();
    card.SetPosition({-120, 40, -2});
    card.SetEulerAngles({0, 180, 7});
    card.SetLocalScale(Vector3::All(0.52f));
    const auto corners = Corners(card);

    std::vector<GameObject*> holders;
    for (const Vector3 angles : holderAngles)
        holders.push_back(&Holder(angles));
    holders[1]->SetParent(holders[0], false); // A turned holder inside another.
    // Stands for no parent, so the card ends at the root.
    holders.push_back(nullptr);

    // The card goes straight from one holder to the next without being reset, and is compared with
    // its first corners, so errors that pile up would show.
    for (GameObject* holder : holders) {
        card.GetGameObject().SetParent(holder, true);
        const auto now = Corners(card);
        for (int i = 0; i < 4; ++i)
            EXPECT_THAT(now[i], IsAt3(corners[i].x, corners[i].y, corners[i].z))
                << "corner " << i << " under " << (holder ? holder->Path() : "nothing");
    }
}

TEST_F(TransformTest, AnchoredLayout) {
    RectTransform& parent = *GameObject::CreateRect("parent").GetRectTransform();
    parent.SizeDelta = {400, 200};
    RectTransform& rect = *GameObject::CreateRect("rect", &parent.GetGameObject()).GetRectTransform();

    // The parent spans (-200, -100) to (200, 100). In the second case the anchor is its top left
    // corner, the offset moves the pivot to (-190, 95), and 100 by 50 reaches down to (-90, 45).
    // In the third the anchors span the whole parent, so the size is 400 - 20 by 200 - 40. In the
    // last they span x from -100 to 200, and the pivot sits at the right end.
    const struct {
        Vector2 Min, Max, Pivot, Delta, Offset, BottomLeft, TopRight;
    } cases[] = {
        {{0.5, 0.5}, {0.5, 0.5}, {0.5, 0.5}, {100, 50}, {10, 0}, {-40, -25}, {60, 25}},
        {{0, 1}, {0, 1}, {0, 1}, {100, 50}, {10, -5}, {-190, 45}, {-90, 95}},
        {{0, 0}, {1, 1}, {0.5, 0.5}, {-20, -40}, {0, 0}, {-190, -80}, {190, 80}},
        {{0.25, 0}, {1, 0}, {1, 0}, {0, 30}, {0, 0}, {-100, -100}, {200, -70}},
    };
    for (const auto& c : cases) {
        rect.AnchorMin = c.Min;
        rect.AnchorMax = c.Max;
        rect.Pivot = c.Pivot;
        rect.SizeDelta = c.Delta;
        rect.AnchoredPosition = c.Offset;
        // Corner 0 is the bottom left and corner 2 the top right.
        EXPECT_EQ(rect.WorldCorners()[0].XY(), c.BottomLeft);
        EXPECT_EQ(rect.WorldCorners()[2].XY(), c.TopRight);
    }

    // The last case's anchors still apply. They are 300 apart, so a width of 100 needs a delta of
    // 100 - 300 = -200. The pivot's anchor point is (200, -100), so moving the pivot to the origin
    // takes an offset of (-200, 100).
    rect.SetWidth(100);
    EXPECT_THAT(rect.SizeDelta, IsAt(-200, 30));
    rect.SetPosition({0, 0, 0});
    EXPECT_THAT(rect.AnchoredPosition, IsAt(-200, 100));
}

} // namespace
} // namespace qv::test
