/*
 * Checks a sprite shadow shown under a resting stack and two projected shadows that follow a
 * moving one. The sprite is driven by Activate and Deactivate and fades in over time, while the
 * projectors take their place, size and frame from the stack's transform at a step. The components
 * are created and wired by hand inside Build, then stepped once before the first check.
 */
#include "core/art/GameArt.h"
#include "platform/sprites/SpriteLibrary.h"
#include "support/ClientHarness.h"
#include "table/views/DeckShadow.h"
#include "table/views/DeckShadowStay.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

using platform::GameObject;
using platform::Vector3;

class DeckShadowTest : public ClientHarness {
protected:
    // The list is in frame order, because the shadows' frameIndex is used as an index into it.
    static std::vector<platform::SpritePtr> Frames() {
        std::vector<platform::SpritePtr> frames;
        const auto atlas = platform::Service<platform::SpriteLibrary>().GetAtlas(GameArt::Pictures);
        for (int frame = 0; frame < GameArt::ProjectedShadowFrames; ++frame)
            frames.push_back(atlas->GetSprite(GameArt::ProjectedShadowName(frame)));
        return frames;
    }
};

TEST_F(DeckShadowTest, TheStayShadowShowsOnlyUnderSixOrMoreCardsAndFadesToAFifth) {
    DeckShadowStay* shadow = nullptr;
    Build([&] {
        GameObject& object = GameObject::Create("Stay");
        shadow = &object.AddComponent<DeckShadowStay>();
        shadow->spriteRenderer = &object.AddComponent<platform::SpriteRenderer>();
        object.GetTransform().SetLocalPosition({0, 0, 3});
    });
    Step();
    EXPECT_FALSE(shadow->spriteRenderer->Enabled()) << "off from the start";

    // Five cards must neither switch the sprite on nor start a fade, hence the check of Launched
    // as well.
    shadow->Activate(5, true, {10, 5, -3}, {0, 180, 7});
    EXPECT_FALSE(shadow->spriteRenderer->Enabled());
    EXPECT_FALSE(shadow->Launched());

    shadow->Activate(24, true, {10, 5, -3}, {0, 180, 7});
    EXPECT_TRUE(shadow->spriteRenderer->Enabled());
    // The shadow is offset from the given place, to x = -4.68549 and y = -21.7, but keeps its own
    // z of 3 instead of the -3 passed in. The given turn of 7 about z comes back negated, as 353.
    const Vector3 at = shadow->GetTransform().LocalPosition();
    EXPECT_NEAR(at.x, 10 - 14.68549f, 1e-4);
    EXPECT_NEAR(at.y, 5 - 26.7f, 1e-4);
    EXPECT_NEAR(at.z, 3, 1e-4);
    EXPECT_NEAR(shadow->GetTransform().LocalEulerAngles().z, 360 - 7, 1e-3);
    Advance(0.1);
    const float early = shadow->spriteRenderer->GetColor().a;
    EXPECT_GT(early, 0.05f);
    EXPECT_LT(early, 0.15f);
    // At 0.3 s the fade has ended, so Launched is false again and the alpha rests at 1 / 5.2,
    // about 0.192.
    Advance(0.2);
    EXPECT_FALSE(shadow->Launched());
    EXPECT_NEAR(shadow->spriteRenderer->GetColor().a, 1 / 5.2f, 0.015f);

    shadow->Deactivate();
    EXPECT_FALSE(shadow->spriteRenderer->Enabled());
}

TEST_F(DeckShadowTest, TheProjectedShadowsFollowTheStacksPlaceScaleAndTurn) {
    GameObject* stack = nullptr;
    DeckShadow* turned = nullptr;
    DeckShadowFast* flat = nullptr;
    Build([&] {
        stack = &GameObject::Create("Stack");
        GameObject& a = GameObject::Create("Shadow");
        a.AddComponent<platform::Projector>();
        turned = &a.AddComponent<DeckShadow>();
        turned->transformContainer = stack->GetTransform();
        turned->frames = Frames();
        GameObject& b = GameObject::Create("FastShadow");
        b.AddComponent<platform::Projector>();
        flat = &b.AddComponent<DeckShadowFast>();
        flat->transformContainer = stack->GetTransform();
        flat->frames = Frames();
    });
    Step();
    ASSERT_TRUE(turned->GetGameObject().ActiveSelf());
    ASSERT_TRUE(flat->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(flat->shadowProjector->Opacity, 0.3f);

    // Scale of the stack and the frame expected for it: the smaller the stack, the later the
    // frame.
    const std::tuple<float, int> cases[] = {{1, 0}, {0.8f, 2}, {0.52f, 6}};
    for (const auto& [scale, frame] : cases) {
        SCOPED_TRACE(scale);
        stack->GetTransform().SetPosition({-200, -245, -250});
        stack->GetTransform().SetEulerAngles({0, 0, 90});
        stack->GetTransform().SetLocalScale(Vector3::All(scale));
        Step();
        // The offset shrinks with the scale and changes sign below 0.547. At scale 1 it is 45.3,
        // which puts the shadow at x = -245.3; at 0.52 it is -2.7, which puts it at x = -197.3.
        // The distance of 91 in z stays the same.
        const float d = (scale - 0.547f) * 100;
        for (const platform::Component* shadow : {static_cast<platform::Component*>(turned),
                                                  static_cast<platform::Component*>(flat)}) {
            const Vector3 at = shadow->GetTransform().Position();
            EXPECT_NEAR(at.x, -200 - d, 1e-3);
            EXPECT_NEAR(at.y, -245 - d, 1e-3);
            EXPECT_NEAR(at.z, -250 + 91, 1e-3);
        }
        EXPECT_EQ(turned->frameIndex, frame);
        EXPECT_EQ(turned->projector->Material.MainTexture, turned->frames[frame]->Source);
        EXPECT_EQ(flat->shadowProjector->Material.MainTexture, flat->frames[frame]->Source);
        EXPECT_NEAR(turned->projector->OrthographicSize, scale * 195, 1e-3);
        // Only DeckShadow takes over the stack's turn of 90; DeckShadowFast stays unturned under
        // the same stack.
        EXPECT_NEAR(turned->GetTransform().EulerAngles().z, 90, 1e-3);
        EXPECT_NEAR(flat->GetTransform().EulerAngles().z, 0, 1e-3) << "flat on the table";
    }
}

} // namespace
} // namespace qv::test
