/*
 * Checks the two animated chat effects, a gift that flies between seats and a smile that pops up
 * over one. The hop planner is tested alone as a pure function, and the flight tests then use its
 * result as the expected path. The effects run on the harness clock, so a test launches, advances
 * to a chosen moment and reads scale, position, skew or alpha. Times count from the launch, and a
 * gift object is gone at the end of its flight.
 */
#include "core/meshes/SkewedImage.h"
#include "gameend/chat/ChatBuilders.h"
#include "support/ClientHarness.h"

namespace qv::test {
namespace {

using namespace platform;
using namespace platform::ui;

// A sprite with a size and a pivot but no texture set here, which is enough for effects that only
// lay it out.
SpritePtr Picture(Vector2 pivot = {0.5f, 0.5f}) {
    auto sprite = std::make_shared<Sprite>();
    sprite->Region = {0, 0, 100, 80};
    sprite->Pivot = pivot;
    return sprite;
}

TEST(ChatGiftHopsTest, TheHopsDependOnWhereTheReceiverIs) {
    struct Case {
        const char* Name;
        Vector3 To;
        Vector3 Points[3];
        float Durations[3];
    };
    // The gift rests 66 short of the receiver or beside it, and the earlier points are shares of
    // the way there. For the diagonal, 300 - 66 = 234, and 70.2 and 140.4 are 0.3 and 0.6 of it;
    // the heights 140 and 192 are 0.7 and 0.96 of 200. On the same row to the left, -60.84 and
    // -210.6 are 0.26 and 0.9 of -234. A small height difference, such as 40, still counts as the
    // same row. In all cases the three durations add up to 0.6333.
    const Case cases[] = {
        {"diagonal, right and up",
         {300, 200, 5},
         {{70.2f, 140, 0}, {140.4f, 192, 0}, {234, 200, 5}},
         {0.3666f, 0.0667f, 0.2f}},
        {"same column, below", {30, -200, 0}, {{135, -52, 0}, {190, -160, 0}, {96, -200, 0}}, {0.2f, 0.2333f, 0.2f}},
        {"same row, to the left",
         {-300, 40, 0},
         {{-60.84f, 50, 0}, {-210.6f, 50, 0}, {-234, 40, 0}},
         {0.2f, 0.2333f, 0.2f}},
        {"same row, to the right",
         {300, -20, 0},
         {{60.84f, 50, 0}, {210.6f, 50, 0}, {366, -20, 0}},
         {0.2f, 0.2333f, 0.2f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto hops = ChatUserGiftAnimator::PlanHops({0, 0, 0}, c.To);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(hops.Points[i].x, c.Points[i].x, 1e-3) << i;
            EXPECT_NEAR(hops.Points[i].y, c.Points[i].y, 1e-3) << i;
            EXPECT_NEAR(hops.Points[i].z, c.Points[i].z, 1e-3) << i;
            EXPECT_FLOAT_EQ(hops.Durations[i], c.Durations[i]) << i;
        }
    }
}

// One canvas holds the animator and a seat with a smile view, and gifts fly as direct children of
// the canvas root.
class ChatEffectsTest : public ClientHarness {
protected:
    ChatEffectsTest() {
        Build([this] {
            Canvas& canvas = AddCanvas("Canvas");
            root = canvas.GetGameObject().GetComponent<RectTransform>();
            animator = &chat::BuildGiftAnimator(canvas, *root);
            GameObject& seat = AddBox(canvas, "Seat", At({0, 0}, {200, 200}));
            smile = &chat::BuildSmileView(seat, Sized(120, 120));
        });
    }

    // The gifts in flight: every child of the root but the animator itself.
    std::vector<GameObject*> Flights() const {
        std::vector<GameObject*> flying;
        // The template or a finished gift that is inactive is left out, as are the two objects the
        // fixture itself put there. The order is that of the children, so an earlier launch comes
        // first.
        for (GameObject* child : root->GetGameObject().Children())
            if (child->ActiveSelf() && child->GetComponentInChildren<SpriteNormalizer>(true) &&
                child->Name() != "Gift Animator" && child->Name() != "Seat")
                flying.push_back(child);
        return flying;
    }

    RectTransform* root = nullptr;
    ChatUserGiftAnimator* animator = nullptr;
    PlayerSmileView* smile = nullptr;
};

TEST_F(ChatEffectsTest, AGiftPopsUpHopsBesideTheReceiverSlidesOntoItAndGoes) {
    // Positions are taken relative to the root's world position, since the gift's world position
    // is what gets compared.
    const Vector3 from = root->GetTransform().Position();
    const Vector3 to = from + Vector3{300, 200, 0};
    animator->LaunchMessage(Picture(), from, to);
    ASSERT_EQ(Flights().size(), 1u);
    // The reference is good only while the gift flies; after 3.74 seconds the test asks Flights
    // again instead of reading it.
    Transform& gift = Flights()[0]->GetTransform();
    EXPECT_FLOAT_EQ(gift.LocalScale().x, 0.01f);

    Advance(0.267);
    EXPECT_NEAR(gift.LocalScale().x, 1.2f, 1e-3) << "popped up and settled";
    // Written as a difference, so the first number is the time since launch; the same holds for
    // the steps below.
    Advance(2.0 - 0.267);
    const auto hops = ChatUserGiftAnimator::PlanHops(from, to);
    EXPECT_NEAR(gift.Position().x, hops.Points[2].x, 1e-2) << "resting 66 short of the receiver";
    EXPECT_NEAR(gift.Position().y, hops.Points[2].y, 1e-2);
    Advance(3.5 - 2.0);
    EXPECT_NEAR(gift.Position().x, to.x, 1e-2) << "slid onto the receiver";
    Advance(3.74 - 3.5);
    // One more frame, so that a removal put off to the end of a frame has taken effect.
    Step();
    EXPECT_TRUE(Flights().empty());
}

TEST_F(ChatEffectsTest, OnlyASkewableImageWobbles) {
    animator->LaunchMessage(Picture(), {0, 0, 0}, {300, 200, 0});
    auto* image = Flights()[0]->GetComponentInChildren<SkewedImage>(true);
    ASSERT_NE(image, nullptr);
    Advance(1.3);
    EXPECT_GT(image->SkewX(), 0.5f) << "the first landing wobble leans towards the flight";
    // Brings the first flight to 3.8 seconds, past its end, so that the next one is the only gift
    // found.
    Advance(2.5);

    // A template whose picture is a plain image flies the same way, upright.
    GameObject* plain = nullptr;
    Build([&] {
        plain = &AddBox(*root, "Plain Template", Sized(110, 110));
        auto& normalizer = plain->AddComponent<SpriteNormalizer>();
        normalizer.BoundingBox = plain->GetComponent<RectTransform>();
        normalizer.Image = Add<Image>(*plain, "Plain", Sized(110, 110));
        // Templates stay inactive and just their launched copies are shown, so this one is not
        // counted as a gift.
        plain->SetActive(false);
    });
    animator->MessageTemplate = *plain;
    animator->LaunchMessage(Picture(), {0, 0, 0}, {300, 200, 0});
    ASSERT_EQ(Flights().size(), 1u);
    EXPECT_EQ(Flights()[0]->GetComponentInChildren<SkewedImage>(true), nullptr);
    Advance(3.8);
    EXPECT_TRUE(Flights().empty());
}

TEST_F(ChatEffectsTest, TwoGiftsFlyOnTheirOwnAndAnEmptySpriteLaunchesNothing) {
    animator->LaunchMessage(nullptr, {0, 0, 0}, {300, 200, 0});
    EXPECT_TRUE(Flights().empty());

    animator->LaunchMessage(Picture(), {0, 0, 0}, {300, 200, 0});
    // Puts the gifts one second apart: after the next 1.3 seconds the first is 2.3 seconds old and
    // the second 1.3, the age at which a landing wobble is strong.
    Advance(1.0);
    animator->LaunchMessage(Picture(), {0, 0, 0}, {-300, 200, 0});
    ASSERT_EQ(Flights().size(), 2u);
    auto* first = Flights()[0]->GetComponentInChildren<SkewedImage>(true);
    auto* second = Flights()[1]->GetComponentInChildren<SkewedImage>(true);
    Advance(1.3);
    EXPECT_LT(first->SkewX(), 0.5f) << "the first has landed and settled";
    // The receiver is on the left, so the lean has the opposite sign; shared state between flights
    // would spoil one of the two values.
    EXPECT_LT(second->SkewX(), -0.5f) << "the second leans left, its own way";
    // The first gift is now 3.8 seconds old and gone, the second 2.8 and still flying.
    Advance(1.5);
    EXPECT_EQ(Flights().size(), 1u);
}

TEST_F(ChatEffectsTest, ASmilePopsGrowsAndBurstsAway) {
    smile->ShowSmile(Picture());
    RectTransform& rect = *smile->Rect;
    struct Case {
        double At;
        float Scale;
        float Alpha;
    };
    double now = 0;
    // The times are absolute and the loop advances by the difference: 0.4, then 1.7667, then
    // 0.3333 seconds. At the end the picture is at its largest and fully transparent.
    for (const Case& c : {Case{0.4, 0.9f, 1}, Case{2.1667, 1.05f, 1}, Case{2.5, 1.8f, 0}}) {
        SCOPED_TRACE(c.At);
        Advance(c.At - now);
        now = c.At;
        EXPECT_NEAR(rect.LocalScale().x, c.Scale, 2e-3);
        EXPECT_NEAR(smile->Image->GetColor().a, c.Alpha, 2e-3);
    }
    Advance(0.5);
    EXPECT_TRUE(rect.GetGameObject().ActiveSelf()) << "invisible, but still there until reset";

    smile->ShowSmile(Picture());
    // Read without advancing the clock: a new smile starts over at once, from zero scale and zero
    // alpha.
    EXPECT_FLOAT_EQ(rect.LocalScale().x, 0);
    EXPECT_FLOAT_EQ(smile->Image->GetColor().a, 0);
}

TEST_F(ChatEffectsTest, ASmileGrowsFromItsPictureMarkAndStopsWhenItsSeatGoes) {
    smile->ShowSmile(Picture({0.5f, 0}));
    // The pivot of the sprite becomes that of the rectangle, so this picture grows from its bottom
    // centre.
    EXPECT_FLOAT_EQ(smile->Rect->Pivot.x, 0.5f);
    EXPECT_FLOAT_EQ(smile->Rect->Pivot.y, 0);
    Advance(1);

    // Switching the object off ends the animation, and switching it on again must not resume it or
    // bring the picture back.
    smile->GetGameObject().SetActive(false);
    smile->GetGameObject().SetActive(true);
    EXPECT_FALSE(smile->Rect->GetGameObject().ActiveSelf());
    // The scale at which it stopped is not fixed here; what counts is that another second doesn't
    // change it.
    const float scale = smile->Rect->LocalScale().x;
    Advance(1);
    EXPECT_FLOAT_EQ(smile->Rect->LocalScale().x, scale) << "stopped";

    smile->ShowSmile(nullptr);
    EXPECT_FALSE(smile->Rect->GetGameObject().ActiveSelf());
}

} // namespace
} // namespace qv::test
