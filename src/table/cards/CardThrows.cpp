// The throws of a card onto the table: the user's own run straight to the target; another player's lift the card,
// turn it over in the air with a bend and set it down.

#include "core/debug/QDebug.h"
#include "platform/base/Random.h"
#include "table/cards/Card.h"
#include "table/cards/CardAnimation.h"
#include "table/cards/CardAnimationLegs.h"

namespace qv {

using namespace platform;
using Params = CardAnimation::CardAnimationParams;

namespace {

// Seconds for each of the four tracks. The landing callback in OwnThrowShadows, at 0.2, is timed
// to come just after it, so a change here must move that one too.
constexpr float OwnThrow = 0.198f;
constexpr float OwnShadowOpacity = 0.15f;
constexpr float OtherShadowOpacity = 0.3f;

// The user's own throws: four tracks from 0, none delayed.
void OwnThrowTracks(CardAnimationLegs& legs, const Params& params, Vector3 rotation) {
    legs.Position(false).To(params.DestinationPosition, OwnThrow);
    legs.Scale().To(params.DestinationScale, OwnThrow);
    legs.Rotation().To(rotation, OwnThrow);
    legs.BendAngle().To(0, OwnThrow);
}

} // namespace

// Adds the shadows and the landing to a throw whose tracks are already in the sequence. The
// projected shadow shows from `shadowOn` until the landing, and the table shadow takes over from
// 0.16, so for the last 0.04 seconds both are on.
void CardAnimation::OwnThrowShadows(const Sequence& sequence, float shadowOn, const CardAnimationComplete& callback) {
    SetProjectorOpacity(OwnShadowOpacity);
    sequence.InsertCallback(shadowOn, [this] { EnableProjectorShadow(); });
    sequence.InsertCallback(0.16f, [this] { ShowShadowOnTable(); });
    // The callback is captured by value, because the parameter is a reference that may be gone
    // when the sequence gets here. It runs last, after the sound and the shadow change, when the
    // card has reached its destination.
    sequence.InsertCallback(0.2f, [this, callback] {
        DropSound();
        DisableProjectorShadow();
        if (callback)
            callback(*Card);
    });
}

void CardAnimation::PlayMoveDiscard(const Params& animationParams) {
    QDebug::Log("PlayMoveDiscard");
    const Sequence sequence = Begin();
    CardAnimationLegs legs(*this, sequence, Bend);
    // The bend comes before the tracks, whose last leg flattens whatever angle it finds to 0.
    SetCornerBend();
    OwnThrowTracks(legs, animationParams, {0, 180, 0});
    // Comes 0.033 seconds after the tracks end, so the card is at rest when the callback gets it.
    if (animationParams.Callback)
        sequence.InsertCallback(0.231f, [this, callback = animationParams.Callback] { callback(*Card); });
}

void CardAnimation::DiscardMainPlayer(const Params& animationParams) {
    const Sequence sequence = Begin();
    CardAnimationLegs legs(*this, sequence, Bend);
    EnableBend();
    OwnThrowTracks(legs, animationParams, {0, 180, 0});
    OwnThrowShadows(sequence, 0, animationParams.Callback);
}

void CardAnimation::PlayHitMainPlayer(const Params& animationParams) {
    const Sequence sequence = Begin();
    CardAnimationLegs legs(*this, sequence, Bend);
    // The card lands up to 4 degrees askew to either side; the discards above land straight.
    const float r = Random::Range(-4.0f, 4.0f);
    EnableBend();
    HideShadowImmediately();
    OwnThrowTracks(legs, animationParams, {0, 180, r});
    OwnThrowShadows(sequence, 0.04f, animationParams.Callback);
}

void CardAnimation::DiscardOtherPlayer(const Params& animationParams) {
    ThrowOtherPlayer(animationParams, 0);
}

void CardAnimation::PlayHitOtherPlayer1(const Params& animationParams) {
    ThrowOtherPlayer(animationParams, 1);
}

void CardAnimation::PlayHitOtherPlayer2(const Params& animationParams) {
    ThrowOtherPlayer(animationParams, 2);
}

// Variant 0 is the discard, 1 and 2 the two ways of playing a card into the trick.
void CardAnimation::ThrowOtherPlayer(const Params& animationParams, int variant) {
    // The times below form one schedule: lift until 0.272, turn until 0.306, flight until 0.646
    // and settling until 0.782. The tracks and the callbacks repeat these numbers separately, so a
    // change to one leg has to be carried through to the others.
    const Sequence sequence = Begin();
    CardAnimationLegs legs(*this, sequence, Bend);
    // Read at the call, before the delay has passed, so the path starts from where the card is
    // now.
    const Vector3 start = GetTransform().Position();
    const float zrot = GetTransform().EulerAngles().z;
    const Vector3 to = animationParams.DestinationPosition;
    const float r = Random::Range(3.0f, 6.0f);
    const float r2 = variant == 2 ? Random::Range(-2.5f, 2.5f) : Random::Range(-4.0f, 4.0f);
    SetProjectorOpacity(OtherShadowOpacity);

    // Smaller z is nearer the viewer, so the card passes in front of what lies on the table.
    const Vector3 lifted{start.x, start.y + 200, -300};
    auto position = legs.Position(false);
    // Variant 2 comes forward gradually while it lifts; the others jump to -300 first and then
    // lift at that depth.
    if (variant == 2) {
        position.To(lifted, 0.272f).To({lifted.x, lifted.y, -350}, 0).To({to.x, to.y, -350}, 0.374f);
    } else {
        position.To({start.x, start.y, -300}, 0).To(lifted, 0.272f).To({lifted.x, lifted.y, -400}, 0);
        position.To(variant == 0 ? Vector3{to.x, to.y + r, -350} : Vector3{to.x, to.y, -350}, 0.374f);
    }
    // With a target y of 100 and r at 4, the discard flies to 104 and settles on 100, while a
    // played card flies to 100 and settles on 96. Only the discard ends exactly on its target.
    position.To(variant == 0 ? to : Vector3{to.x, to.y - r, to.z}, 0.136f);

    legs.Scale().Wait(0.272f).To(1.1f, 0.034f).To(animationParams.DestinationScale, 0.34f);

    // With zrot 90 and r2 at 2, the discard passes 88 and returns to 90, while a played card
    // reaches 90 and stays at 92. Variant 2 first spins 179 degrees in the plane and back, where
    // the others tip by 80 degrees about x.
    auto rotation = legs.Rotation().Wait(0.272f);
    if (variant == 0)
        rotation.To({-80, 180, zrot}, 0.034f).To({0, 180, zrot - r2}, 0.34f).To({0, 180, zrot}, 0.136f);
    else
        rotation.To(variant == 1 ? Vector3{-80, 180, zrot} : Vector3{0, 180, zrot - 179}, 0.034f)
            .To({0, 180, zrot}, 0.34f)
            .To({0, 180, zrot + r2}, 0.136f);

    SetCornerBend();
    // The bend peaks at 0.306, together with the turn, and is flat again at 0.646, when the flight
    // ends.
    legs.BendAngle().Wait(0.272f).To(variant == 2 ? 40 : 60, 0.034f).To(0, 0.34f);

    sequence.InsertCallback(0, [this] { PlaySound("take card other"); });
    sequence.InsertCallback(0.272f, [this] { EnableProjectorShadow(); });
    // Switches to the double-sided body at the peak of the turn, before the card swings open to
    // show its other side.
    sequence.InsertCallback(0.306f, [this] { ChangeMeshStateToDoubleSided(); });
    sequence.InsertCallback(0.612f, [this] { ShowShadowOnTable(); });
    // The flight ends here, at 0.272 + 0.374; the settling goes on for another 0.136 seconds after
    // the sound.
    sequence.InsertCallback(0.646f, [this] {
        DropSound();
        DisableProjectorShadow();
    });
    // Shifts the whole schedule: a delay of 0.217 puts the drop sound at 0.863 seconds. The
    // opacity and the corner bend above are set at the call, without waiting.
    sequence.SetDelay(animationParams.Delay);
}

void CardAnimation::DropRetakeMainPlayer(const Params& animationParams) {
    const Sequence sequence = Begin();
    CardAnimationLegs legs(*this, sequence, Bend);
    const Vector3 start = GetTransform().Position();
    const Vector3 up = GetTransform().Up();
    const float height = Card->HeigthInUnits();
    const float scale = GetTransform().LocalScale().x;
    const Vector3 to = animationParams.DestinationPosition;
    const float r1 = Random::Range(3.0f, 11.0f);
    const float r2 = Random::Range(-6.0f, 6.0f);
    const float r3 = Random::Range(-4.0f, 4.0f);

    const Vector3 raised{start.x, start.y, start.z - 20};
    // Brings the card forward, draws it out along its own up direction by 0.35 of its height, so a
    // tilted card leaves the hand along its tilt, and then flies it to r1 below its resting place.
    // The last leg slides up by r1 in a time proportional to r1, which keeps the slide at 50 units
    // per second: 5 units take 0.1 seconds.
    legs.Position(false)
        .To(raised, 0.05f)
        .To(raised + up * height * 0.35f, 0.2f)
        .To({to.x, to.y - r1 + r2, to.z}, 0.3f)
        .To({to.x, to.y + r2, to.z}, r1 / 5 * 0.1f);
    legs.Scale().Wait(0.05f).To(scale * 1.1f, 0.25f).To(animationParams.DestinationScale, 0.3f);
    legs.Rotation().Wait(0.3f).To({0, 180, r3}, 0.3f);
    EnableBend();
    legs.BendAngle().To(0, 0.3f);

    SetProjectorOpacity(OwnShadowOpacity);
    sequence.InsertCallback(0, [this] {
        HideShadowImmediately();
        EnableProjectorShadow();
    });
    sequence.InsertCallback(0.1f, [this] { ShowShadowOnTable(); });
    // Halfway through the flight, which runs from 0.25 to 0.55.
    if (animationParams.CustomCallback)
        sequence.InsertCallback(0.4f, [this, callback = animationParams.CustomCallback] { callback(*Card); });
    sequence.InsertCallback(0.55f, [this] {
        DropSound();
        DisableProjectorShadow();
    });
    // Scale and rotation end at 0.6, but the slide runs on until between 0.61 and 0.77, depending
    // on r1.
    if (animationParams.Callback)
        sequence.InsertCallback(0.6f, [this, callback = animationParams.Callback] { callback(*Card); });
}

void CardAnimation::DropRetakeOtherPlayer(const Params& animationParams) {
    const Sequence sequence = Begin();
    CardAnimationLegs legs(*this, sequence, Bend);
    const Vector3 start = GetTransform().Position();
    const float zrot = GetTransform().EulerAngles().z;
    const Vector3 to = animationParams.DestinationPosition;
    // Gives each index its own flight depth, 20 units apart, so cards retaken together do not
    // cross in one plane. Index 3 flies 60 units nearer the viewer than index 0; the last leg
    // drops this and uses the target's z.
    const float k = 20 * static_cast<float>(animationParams.Index);
    const float r = Random::Range(3.0f, 6.0f);
    const float r2 = Random::Range(3.0f, 11.0f);
    const float r3 = Random::Range(-6.0f, 6.0f);
    const float r4 = Random::Range(-4.0f, 4.0f);
    // Stops the flight short on the side the card comes from, so the last slide carries on in the
    // same direction instead of turning back.
    const float side = start.x < to.x ? -r : r;
    SetProjectorOpacity(OtherShadowOpacity);

    legs.Position(false)
        .To({start.x, start.y, -300 - k}, 0)
        .To({start.x, start.y + 200, -300 - k}, 0.272f)
        .To({start.x, start.y + 200, -400 - k}, 0)
        .To({to.x + side, to.y + r2 + r3, -350 - k}, 0.374f)
        .To({to.x, to.y + r3, to.z}, r2 / 5 * 0.068f);
    legs.Scale().Wait(0.272f).To(1.1f, 0.034f).To(animationParams.DestinationScale, 0.34f);
    legs.Rotation().Wait(0.272f).To({-80, 180, zrot}, 0.034f).To({0, 180, zrot}, 0.34f).To({0, 180, zrot + r4}, 0.136f);
    SetCornerBend();
    legs.BendAngle().Wait(0.272f).To(60, 0.034f).To(0, 0.34f);

    sequence.InsertCallback(0, [this] { PlaySound("take card other"); });
    sequence.InsertCallback(0.272f, [this] {
        HideShadowImmediately();
        EnableProjectorShadow();
    });
    sequence.InsertCallback(0.306f, [this] { ChangeMeshStateToDoubleSided(); });
    sequence.InsertCallback(0.612f, [this] { ShowShadowOnTable(); });
    sequence.InsertCallback(0.646f, [this] {
        DropSound();
        DisableProjectorShadow();
    });
    sequence.SetDelay(animationParams.Delay);
}

} // namespace qv
