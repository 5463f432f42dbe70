#include "support/Geometry.h"
#include "support/Harness.h"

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
    kept.GetGameObject().SetParent(&parent);
    EXPECT_THAT(kept.Position(), IsAt3(100, 20, 3));
    EXPECT_THAT(kept.LocalPosition(), IsAt3(10, 0, 2));
    EXPECT_THAT(kept.LocalEulerAngles(), IsAt3(0, 0, 270));
    EXPECT_THAT(kept.LocalScale(), IsAt3(0.5, 0.5, 0.5));

    Transform& moved = GameObject::Create("moved").GetTransform();
    moved.SetPosition({10, 0, 0});
    moved.GetGameObject().SetParent(&parent, false);
    EXPECT_THAT(moved.Position(), IsAt3(100, 20, -1));
    EXPECT_THAT(moved.Up(), IsAt3(-1, 0, 0));
}

TEST_F(TransformTest, AnglesReadBackAsSet) {
    Transform& card = GameObject::Create("card").GetTransform();
    card.SetEulerAngles({-10, 540, 360});
    EXPECT_EQ(card.EulerAngles(), (Vector3{350, 180, 0}));
    card.SetEulerAngles({0, 180, 0});
    EXPECT_THAT(card.Forward(), IsAt3(0, 0, -1));
    card.SetUp({1, 0, 0});
    EXPECT_THAT(card.EulerAngles(), IsAt3(0, 0, 270));
}

TEST_F(TransformTest, AnchoredLayout) {
    RectTransform& parent = *GameObject::CreateRect("parent").GetRectTransform();
    parent.SizeDelta = {400, 200};
    RectTransform& rect = *GameObject::CreateRect("rect", &parent.GetGameObject()).GetRectTransform();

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
        EXPECT_EQ(rect.WorldCorners()[0].XY(), c.BottomLeft);
        EXPECT_EQ(rect.WorldCorners()[2].XY(), c.TopRight);
    }

    rect.SetWidth(100);
    EXPECT_THAT(rect.SizeDelta, IsAt(-200, 30));
    rect.SetPosition({0, 0, 0});
    EXPECT_THAT(rect.AnchoredPosition, IsAt(-200, 100));
}

} // namespace
} // namespace qv::test
