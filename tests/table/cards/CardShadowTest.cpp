/*
 * Checks the shadows of a card: the projected one that follows it in the air, the plain follower,
 * and the flat sprites shown beside or under it. Most tests pose a card, let one step pass so that
 * the follower catches up, and read the projector's texture, place and turn. The others switch
 * shadows through CardAnimation or play an animation and read the state at set times. A derived
 * fixture repeats the enabling at low quality, where the projected shadow has to stay off.
 */
#include "table/cards/CardShadow.h"
#include "core/device/QualityManager.h"
#include "table/cards/CardFixture.h"

#include <cmath>

namespace qv::test {
namespace {

using namespace platform;

class LowQuality : public QualityManager {
public:
    int GetQuality() const override { return 1; }
};

class CardShadowTest : public CardFixture {
protected:
    // A card in the air with its projected shadow following it.
    Card& Flying(Vector3 position, Vector3 angles, float scale) {
        Card& card = TakeCard();
        card.GetTransform().SetPosition(position);
        card.GetTransform().SetEulerAngles(angles);
        card.GetTransform().SetLocalScale(Vector3::All(scale));
        card.CardAnimation->EnableProjectorShadow();
        // The shadow takes over the card's pose during a step, so without this one its frame and
        // place would not yet belong to the new pose.
        Step();
        return card;
    }

    static CardShadowFast& ShadowOf(Card& card) {
        return *card.CardAnimation->ShadowProjector->GetComponent<CardShadowFast>();
    }
};

TEST_F(CardShadowTest, TheProjectedShadowTakesItsFrameAndOffsetFromTheCardsScale) {
    // The offset changes by 100 for a change of 1 in scale, starting from 45.3 at scale 1: for 0.8
    // it is 45.3 - 20 = 25.3, for 0.3 it is 45.3 - 70 = -24.7. The frame number rises as the card
    // shrinks, from 0 at full size to 6 at 0.52 and below.
    const std::tuple<float, int, float> cases[] = {{1, 0, 45.3f},     {1.2f, 0, 65.3f},  {0.8f, 2, 25.3f},
                                                   {0.556f, 5, 0.9f}, {0.52f, 6, -2.7f}, {0.3f, 6, -24.7f}};
    for (const auto& [scale, frame, offset] : cases) {
        SCOPED_TRACE(scale);
        const Vector3 at{100, 40, -50};
        Card& card = Flying(at, {}, scale);
        CardShadowFast& shadow = ShadowOf(card);
        EXPECT_EQ(shadow.frameIndex, frame);
        EXPECT_EQ(shadow.shadowProjector->Material.MainTexture, shadow.frames[frame]->Source);
        const Vector3 cast = shadow.GetTransform().Position() - at;
        // A positive offset casts towards negative x and y, a negative one the other way. At scale
        // 0.8 the shadow lies at (74.7, 14.7, 41); the 91 in depth does not depend on the scale.
        EXPECT_NEAR(cast.x, -offset, 0.01f);
        EXPECT_NEAR(cast.y, -offset, 0.01f);
        EXPECT_NEAR(cast.z, 91, 0.01f);
        EXPECT_FLOAT_EQ(shadow.shadowProjector->Opacity, 0.3f);
        card.GetGameObject().DestroyImmediate();
    }
}

TEST_F(CardShadowTest, AThrowSetsTheShadowsOpacityAndSwitchesItOnAndOff) {
    const std::tuple<CardAnimType, float, double, double> cases[] = {
        {CardAnimType::hit_card_main_player, 0.15f, 0.05, 0.2},
        {CardAnimType::discard_other_player, 0.3f, 0.3, 0.646},
        {CardAnimType::deal, 0.3f, 0.1, 0.44},
    };
    for (const auto& [kind, opacity, on, off] : cases) {
        Card& card = TakeCard();
        card.CardAnimation->PlayAnimation({.AnimationName = kind});
        Advance(on);
        EXPECT_TRUE(card.CardAnimation->ShadowProjector->ActiveSelf()) << static_cast<int>(kind);
        EXPECT_FLOAT_EQ(ShadowOf(card).shadowProjector->Opacity, opacity) << static_cast<int>(kind);
        // The first wait already used up part of the time, so only the rest is added and the
        // second check falls at the off time counted from the start.
        Advance(off - on);
        EXPECT_FALSE(card.CardAnimation->ShadowProjector->ActiveSelf()) << static_cast<int>(kind);
        card.GetGameObject().DestroyImmediate();
    }
}

TEST_F(CardShadowTest, ACardTurnedOverMirrorsTheTurnOfItsShadow) {
    // The card's z turn comes back as the shadow's y turn. It keeps its sign when the card is
    // turned over, and is reversed otherwise, so 30 becomes 330. Turned over means close to y =
    // 180: 178 still counts, 170 does not, which gives 340 for a turn of 20.
    const std::tuple<Vector3, float> cases[] = {
        {{0, 180, 30}, 30}, {{0, 0, 30}, 330}, {{0, 178, 20}, 20}, {{0, 170, 20}, 340}};
    for (const auto& [angles, turn] : cases) {
        Card& card = Flying({}, angles, 1);
        const Vector3 shadow = ShadowOf(card).GetTransform().EulerAngles();
        // The remainder lies between -180 and 180, so 359.995 and 0 count as equal.
        EXPECT_NEAR(std::remainder(shadow.y - turn, 360.0f), 0, 0.01f) << angles.y;
        EXPECT_NEAR(std::remainder(shadow.x, 360.0f), 0, 0.01f);
        EXPECT_NEAR(std::remainder(shadow.z, 360.0f), 0, 0.01f);
        card.GetGameObject().DestroyImmediate();
    }
}

TEST_F(CardShadowTest, ThePlainFollowerTurnsTheOtherWayAndNarrowsAsTheCardTurnsEdgeOn) {
    Card& card = TakeCard();
    GameObject& object = GameObject::Create("Shadow");
    auto& projector = object.AddComponent<Projector>();
    auto& follower = object.AddComponent<CardShadow>();
    // The follower is a separate object and not a child of the card. It knows the card only
    // through this reference, which must be set, like the frames, before the step that reads them.
    follower.transformContainer = card.GetTransform();
    for (int frame = 0; frame < GameArt::ProjectedShadowFrames; ++frame)
        follower.frames.push_back(GetSprite(GameArt::ProjectedShadowName(frame)));

    // The turn is reversed for the card that is turned over, 30 to 330, and kept for the other,
    // the opposite of the projected shadow above. A tilt of 30 degrees from flat, as y = 150 or x
    // = 30, halves the aspect from 1 to 0.5.
    const std::tuple<Vector3, float, float, float> cases[] = {{{0, 180, 30}, 330, 1, 0.8f},
                                                              {{0, 0, 30}, 30, 1, 0.8f},
                                                              {{0, 150, 0}, 0, 0.5f, 0.8f},
                                                              {{30, 0, 90}, 90, 0.5f, 0.8f}};
    for (const auto& [angles, turn, aspect, scale] : cases) {
        card.GetTransform().SetEulerAngles(angles);
        card.GetTransform().SetLocalScale(Vector3::All(scale));
        Step();
        EXPECT_NEAR(object.GetTransform().EulerAngles().z, turn, 0.01f) << angles.y;
        EXPECT_NEAR(projector.AspectRatio, aspect, 0.01f) << angles.y;
        // The size grows with the card: 0.8 * 195 = 156.
        EXPECT_NEAR(projector.OrthographicSize, scale * 195, 0.01f);
        EXPECT_EQ(projector.Material.MainTexture, follower.frames[2]->Source);
    }
}

TEST_F(CardShadowTest, TheFlatShadowsSwitchAsNamedAndTheTableShadowLiesInFrontOrBehind) {
    Card& card = TakeCard();
    CardAnimation& animation = *card.CardAnimation;
    using Switch = void (CardAnimation::*)();
    // The rows run in turn on one card without a reset, so each switch also has to turn off what
    // the row before left on. The depth counts only for the table shadow: -1 is in front of the
    // card, 1 behind it.
    const std::tuple<Switch, bool, bool, bool, float> cases[] = {
        {&CardAnimation::ShowShadowLeft, true, false, false, 0},
        {&CardAnimation::ShowShadowOther, false, true, false, 0},
        {&CardAnimation::ShowShadowOnTable, false, false, true, -1},
        {&CardAnimation::ShowShadowOnTablePutUnder, false, false, true, 1},
        {&CardAnimation::HideShadow, false, false, false, 0},
    };
    for (const auto& [show, left, right, onTable, depth] : cases) {
        (animation.*show)();
        EXPECT_EQ(animation.ShadowLeft->IsActive, left);
        EXPECT_EQ(animation.ShadowRight->IsActive, right);
        EXPECT_EQ(animation.ShadowOnTable->IsActive, onTable);
        if (onTable) {
            EXPECT_EQ(animation.ShadowOnTable->GetTransform().LocalPosition(), (Vector3{0, 0, depth}));
            EXPECT_FLOAT_EQ(animation.ShadowOnTable->MaxAplha, 0.3f);
        }
    }
    animation.ShowShadowOnTable();
    // Time for the shadow to fade in to its limit of 0.3. Hiding it immediately is then checked
    // with no time advanced, so it must not fade out.
    Advance(0.5);
    EXPECT_FLOAT_EQ(animation.ShadowOnTable->Sprite->Alpha(), 0.3f);
    animation.HideShadowImmediately();
    EXPECT_FALSE(animation.ShadowOnTable->Sprite->Enabled());
    EXPECT_EQ(animation.ShadowOnTable->Sprite->Alpha(), 0);
}

class LowQualityShadowTest : public CardShadowTest {
protected:
    // The base fixture has built its scene by now, but no card has been taken yet, so each card of
    // the test meets the low quality from its start.
    LowQualityShadowTest() { UseManager<LowQuality>(ManagerId::Quality); }
};

TEST_F(LowQualityShadowTest, AtTheLowQualityTheProjectedShadowStaysOff) {
    Card& card = TakeCard();
    card.CardAnimation->EnableProjectorShadow();
    EXPECT_FALSE(card.CardAnimation->ShadowProjector->ActiveSelf());
    // Switched on by hand, past the check in EnableProjectorShadow: the shadow must also go off by
    // itself within a step.
    card.CardAnimation->ShadowProjector->SetActive(true);
    Step();
    EXPECT_FALSE(card.CardAnimation->ShadowProjector->ActiveSelf());
}

} // namespace
} // namespace qv::test
