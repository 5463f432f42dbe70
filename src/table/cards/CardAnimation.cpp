/*
 * Builds each card move as one tween sequence, with the position, rotation, scale and bend tracks
 * running side by side and callbacks placed at fixed times. A kind first calls Begin, which stops
 * the running sequence and registers a new one, then adds its tracks through CardAnimationLegs.
 * Callbacks switch sounds, shadows, the visible body and the bend at the moments the tracks reach,
 * so a changed leg duration usually means moving a callback as well. The bend, body and shadow
 * helpers below are shared state of the card: what one animation leaves there, the next one finds.
 */
#include "table/cards/CardAnimation.h"

#include "core/audio/AudioManager.h"
#include "core/device/HapticManager.h"
#include "core/managers/Managers.h"
#include "core/timing/CurveTimeline.h"
#include "platform/base/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "table/cards/Card.h"
#include "table/cards/CardAnimationLegs.h"
#include "table/cards/ProjectorQuality.h"

namespace qv {

using namespace platform;
using Params = CardAnimation::CardAnimationParams;

namespace {

constexpr float TableShadowAlpha = 0.3f;
constexpr float DealShadowOpacity = 0.3f;

// Lift is added to the start position for the first leg, Settle to the destination for the last
// one.
struct DealOffsets {
    Vector2 Lift;
    Vector2 Settle;
};

// Bot and values outside the enum share the default offsets.
DealOffsets DealOffsetsFrom(Anchor anchor) {
    switch (anchor) {
    case Anchor::Left:
        return {{20, -30}, {10, 12}};
    case Anchor::Top:
        return {{-30, -20}, {-10, -12}};
    case Anchor::Right:
        return {{-20, 30}, {-10, 12}};
    default:
        return {{30, 20}, {10, 12}};
    }
}

} // namespace

// Each kind stops the running animation again in Begin; the call here matters for a kind that
// matches no case, which then leaves the card still.
void CardAnimation::PlayAnimation(const Params& animationParams) {
    KillAllAnimations();
    switch (animationParams.AnimationName) {
    case CardAnimType::deal:
        return PlayDeal(animationParams);
    case CardAnimType::deal_widow:
        return PlayDealWidow(animationParams);
    case CardAnimType::move:
        return PlayMove(animationParams);
    case CardAnimType::move_and_rotate:
        return PlayMoveAndRotate(animationParams);
    case CardAnimType::discard_move:
        return PlayMoveDiscard(animationParams);
    case CardAnimType::discard_other_player:
        return DiscardOtherPlayer(animationParams);
    case CardAnimType::discard_main_player:
        return DiscardMainPlayer(animationParams);
    case CardAnimType::hit_card_main_player:
        return PlayHitMainPlayer(animationParams);
    case CardAnimType::hit_card_other_player:
        return Random::Range(0, 2) == 0 ? PlayHitOtherPlayer1(animationParams) : PlayHitOtherPlayer2(animationParams);
    case CardAnimType::grab_discard_card:
        return PlayGrabDiscardCard(animationParams);
    case CardAnimType::rebuid_hand:
        return RebuildHand(animationParams);
    case CardAnimType::light_up_marriage:
        return PlayLightUpMarriage();
    case CardAnimType::drop_retake_main:
        return DropRetakeMainPlayer(animationParams);
    case CardAnimType::drop_retake_other:
        return DropRetakeOtherPlayer(animationParams);
    case CardAnimType::collect:
        return PlayCollect(animationParams);
    }
}

// The sequence must be registered after the kill, or it would be stopped with the old ones.
// Registering it is what lets a later KillAllAnimations reach it.
Sequence CardAnimation::Begin() {
    KillAllAnimations();
    Sequence sequence = Sequence::Create(this);
    AddTween(sequence);
    return sequence;
}

// The lift and settle of a deal; `rotate` adds the rotation track.
void CardAnimation::PlayDeal(const Params& animationParams) {
    const Sequence sequence = Begin();
    CardAnimationLegs legs(*this, sequence, Bend);
    const Vector3 start = GetTransform().Position();
    const Vector3 to = animationParams.DestinationPosition;
    // A little disorder for the landing: with the default limits up to 10 units in x and y, and up
    // to 12 degrees.
    const float rx = Random::Range(-2 * _posXShiftLimit, 2 * _posXShiftLimit);
    const float ry = Random::Range(-2 * _posYShiftLimit, 2 * _posYShiftLimit);
    const float rz = Random::Range(-3 * _angleZShiftLimit, 3 * _angleZShiftLimit);
    const auto [lift, settle] = DealOffsetsFrom(animationParams.StartAnchor);
    SetProjectorOpacity(DealShadowOpacity);

    // X and Y take 0.16 + 0.32 + 0.12 = 0.6 s. From the left with start.x = 100 and to.x = 400,
    // the card is at 120 after 0.16 s, at 400 after 0.48 s and at 410 + rx at the end.
    legs.X().To(start.x + lift.x, 0.16f).To(to.x, 0.32f).To(to.x + settle.x + rx, 0.12f);
    legs.Y().To(start.y + lift.y, 0.16f).To(to.y, 0.32f).To(to.y + settle.y + ry, 0.12f);
    // Depth is final at 0.48 s, when X and Y reach the destination and the drop sound plays. A
    // higher Index ends at a smaller z, the direction of the lift: Index 3 lands at to.z - 3.
    legs.Z().To(start.z - 270, 0.16f).Wait(0.2f).To(to.z - static_cast<float>(animationParams.Index), 0.12f);
    if (animationParams.AnimationName == CardAnimType::deal_widow) {
        const auto anchor = static_cast<int>(animationParams.StartAnchor);
        // A widow card from the left, or from an anchor outside 0 to 3, ends turned by a further
        // 180 degrees about z.
        const float u = animationParams.StartAnchor == Anchor::Left || anchor < 0 || anchor > 3 ? 180 : 0;
        legs.Rotation().From(0.16f).To({0, 180, u + rz}, 0.44f);
    } else {
        // The angles are read now, while the sequence is built, not at 0.52 s when the turn
        // starts.
        legs.Rotation().From(0.52f).To(GetTransform().EulerAngles() + Vector3{0, 0, rz}, 0.12f);
    }
    legs.Scale().From(0.32f).To(_handCardsScale, 0.2f);

    sequence.InsertCallback(0.08f, [this] {
        EnableProjectorShadow();
        PlaySound("take card deal");
    });
    // The table shadow replaces the projected one just before the card lands at 0.48 s.
    sequence.InsertCallback(0.44f, [this] {
        ShowShadowOnTable();
        DisableProjectorShadow();
    });
    sequence.InsertCallback(0.48f, [this] { PlaySound("drop card deal"); });
    // The callback is captured by copy because the caller's record need not live until the
    // sequence ends.
    if (animationParams.Callback)
        sequence.OnComplete([this, callback = animationParams.Callback] { callback(*Card); });
    sequence.SetDelay(animationParams.Delay);
}

// PlayDeal picks the rotation by AnimationName, so the name is set on a copy; a direct caller may
// have left it at the default, deal.
void CardAnimation::PlayDealWidow(const Params& animationParams) {
    Params widow = animationParams;
    widow.AnimationName = CardAnimType::deal_widow;
    PlayDeal(widow);
}

void CardAnimation::PlayMove(const Params& animationParams) {
    const Sequence sequence = Begin();
    CardAnimationLegs legs(*this, sequence, Bend);
    const float duration = animationParams.Duration;
    legs.Position(animationParams.IsLocal).To(animationParams.DestinationPosition, duration);
    // Whatever bend an earlier animation left is flattened during the move.
    legs.BendAngle().To(0, duration);
    // Callback sits at the end of the move inside the sequence and receives the card; OnComplete
    // belongs to the whole sequence and receives nothing. A record may carry both.
    if (animationParams.Callback)
        sequence.InsertCallback(duration, [this, callback = animationParams.Callback] { callback(*Card); });
    if (animationParams.OnComplete)
        sequence.OnComplete(animationParams.OnComplete);
    sequence.SetDelay(animationParams.Delay);
}

// IsLocal applies to the position only; the rotation is in world space either way.
void CardAnimation::PlayMoveAndRotate(const Params& animationParams) {
    const Sequence sequence = Begin();
    CardAnimationLegs legs(*this, sequence, Bend);
    legs.Position(animationParams.IsLocal).To(animationParams.DestinationPosition, animationParams.Duration);
    legs.Rotation().To(animationParams.DestinationRotation, animationParams.Duration);
    if (animationParams.OnComplete)
        sequence.OnComplete(animationParams.OnComplete);
    sequence.SetDelay(animationParams.Delay);
}

void CardAnimation::RebuildHand(const Params& animationParams) {
    const Sequence sequence = Begin();
    CardAnimationLegs legs(*this, sequence, Bend);
    const Vector3 to = animationParams.DestinationPosition;
    const float duration = animationParams.Duration;
    // A zero-length step gives the card its depth in the hand at the start, ahead of the glide.
    legs.LocalZ().To(to.z, 0);
    legs.Position(true, Ease::Linear).To(to, duration);
    legs.LocalRotation(CustomEase(Custom::Ease3)).To(animationParams.DestinationRotation, duration);
    legs.Scale(Ease::Linear).To(animationParams.DestinationScale, duration);
    // Only a visibly bent double-sided body needs straightening. SetCornerBend leaves Angle alone,
    // so the track runs from the present bend down to 0. The gizmo is reset 0.1 s after that, when
    // moving the axis no longer shows: with a duration of 0.3 s the card is flat at 0.3 s and
    // reset at 0.4 s.
    if (Bend && Bend->Angle > 0.01f && _currentMeshState == MeshState::DoubleSided) {
        SetCornerBend();
        legs.BendAngle().To(0, duration);
        sequence.InsertCallback(duration + 0.1f, [this] { DisableBend(); });
    }
    if (animationParams.OnComplete)
        sequence.OnComplete(animationParams.OnComplete);
    sequence.SetDelay(animationParams.Delay);
}

void CardAnimation::PlayGrabDiscardCard(const Params& animationParams) {
    const Sequence sequence = Begin();
    CardAnimationLegs legs(*this, sequence, Bend);
    const Vector3 to = animationParams.DestinationPosition;
    const float rx = Random::Range(-10.0f, 10.0f);
    const float ry = Random::Range(-10.0f, 10.0f);
    // Keeps the card's present depth; the destination's z is not used. The random shift keeps
    // grabbed cards from landing exactly on one another.
    legs.Position(false).To({to.x + rx, to.y + ry, GetTransform().Position().z}, animationParams.Duration);
    legs.Scale().To(animationParams.DestinationScale, animationParams.Duration);
    if (animationParams.OnComplete)
        sequence.OnComplete(animationParams.OnComplete);
    sequence.SetDelay(animationParams.Delay);
}

void CardAnimation::PlayCollect(const Params& animationParams) {
    const Sequence sequence = Begin();
    CardAnimationLegs legs(*this, sequence, Bend);
    const Vector3 start = GetTransform().Position();
    const Vector3 to = animationParams.DestinationPosition;
    // The delay is built into the tracks instead of going to SetDelay, because the card must rise
    // by 200 at once and only then wait. With a delay of 0.2 s and a duration of 0.5 s it rises at
    // 0, travels from 0.2 to 0.7 s and drops to its final depth at 0.7 s.
    const float wait = animationParams.Delay;
    const float duration = animationParams.Duration;

    legs.Position(false)
        .To({start.x, start.y, start.z - 200}, 0)
        .Wait(wait)
        .To({to.x, to.y, to.z - 200}, duration)
        .To(to, 0);
    auto rotation = legs.Rotation(Ease::Linear);
    // A card whose y angle is below 10 is first snapped to y = 180, then turned. The turn starts
    // 0.01 s late to follow the snap and is 0.01 s shorter, so both branches end at wait +
    // duration.
    if (GetTransform().EulerAngles().y < 10)
        rotation.From(wait)
            .To({0, 180, 0}, 0)
            .From(wait + 0.01f)
            .To(animationParams.DestinationRotation, duration - 0.01f);
    else
        rotation.From(wait).To(animationParams.DestinationRotation, duration);
    legs.Scale().From(wait).To(animationParams.DestinationScale, duration);
    // The switch to the flat, unbent, shadowless body waits for the travel to start; until then
    // the card keeps its look.
    sequence.InsertCallback(wait, [this, onStart = animationParams.OnStart] {
        DisableBend();
        SetCurrentMeshState(MeshState::OneSided);
        HideShadowImmediately();
        if (onStart)
            onStart(*Card);
    });
}

void CardAnimation::PlayLightUpMarriage() {
    const Sequence sequence = Begin();
    CardAnimationLegs legs(*this, sequence, Bend);
    const Vector3 place = GetTransform().LocalPosition();
    const bool startOpen = Card->IsOpened();
    // 35% of the card's height along its own up direction: at scale 0.52 that is 265 * 0.52 *
    // 0.35, about 48 units. An open card moves forward along it, a closed one backward.
    const Vector3 offset = GetTransform().Up() * Card->HeigthInUnits() * 0.35f;

    legs.Position(true, CustomEase(Custom::Ease4)).To(startOpen ? place + offset : place - offset, 0.3333f);
    // Starts at 1.1667 s, which leaves the card held out from 0.3333 s on, and brings it home at
    // 1.4 s.
    legs.Position(true, CustomEase(Custom::Ease5)).From(1.1667f).To(place, 0.2333f);
    sequence.InsertCallback(0.15f, [this] { Card->SetIsOpened(true); });
    // Puts back the side that was up at the start. It can run twice, at 1.3167 s and on the kill,
    // which does no harm since it sets the same value. Card is checked because a kill can also
    // come from OnDestroy.
    const auto restore = [this, startOpen] {
        if (Card)
            Card->SetIsOpened(startOpen);
    };
    sequence.InsertCallback(1.3167f, restore);
    sequence.OnKill(restore); // Also when it is stopped.
}

void CardAnimation::PlaySetTrump() {
    const Sequence sequence = Begin();
    CardAnimationLegs legs(*this, sequence, Bend);
    const Vector3 start = GetTransform().Position();
    // Half a turn about z is applied in the first, zero-length rotation step and held through the
    // flip about x.
    const float turned = GetTransform().EulerAngles().z + 180;
    SetCurrentMeshState(MeshState::DoubleSided);
    EnableBend();

    // The three tracks are timed together: position, rotation and bend each add up to 0.48 s. A
    // change to one leg needs a matching change in the others. The last step here puts the card 2
    // units in z from where it started.
    legs.Position(false, DefaultEase)
        .To({start.x, start.y - 240, start.z - 300}, 0.32f)
        .To({start.x, start.y, start.z - 300}, 0.16f)
        .To({start.x, start.y, start.z - 2}, 0);
    legs.Rotation(DefaultEase)
        .To({0, 0, turned}, 0)
        .To({4, 0, turned}, 0.08f)
        .To({1, 0, turned}, 0.04f)
        .To({7, 0, turned}, 0.08f)
        .To({5, 0, turned}, 0.04f)
        .To({180, 0, turned}, 0.24f);
    // This flip bends about its own axis; DisableBend restores the usual gizmo on completion.
    if (Bend) {
        Bend->GizmoPosition = {0, -115, 0};
        Bend->GizmoRotation = {0, 0, 90};
    }
    legs.BendAngle().Wait(0.04f).To(-51, 0.08f).To(-55, 0.08f).Wait(0.08f).To(-107, 0.08f).To(0, 0.12f);
    sequence.OnComplete([this] { DisableBend(); });
}

void CardAnimation::PlaySound(std::string_view clipName) {
    Managers::Instance()->Audio()->PlaySound(clipName, -1, 0);
}

void CardAnimation::DropSound() {
    PlaySound("drop card main player");
    HapticManager::Trigger(MyHapticType::LightImpact);
}

// Each curve is built on first use and kept in this card's field, so later calls only return it.
// Custom's value is the index into Curves, so the two orders must match: Ease4 is 1 and selects
// _cardCurve4.
EaseFunction& CardAnimation::CustomEase(Custom curve) {
    struct Points {
        EaseFunction CardAnimation::*Field;
        float X1, Y1, X2, Y2;
    };
    static constexpr Points Curves[] = {{&CardAnimation::_cardCurve3, 0.25f, 0, 0.75f, 1},
                                        {&CardAnimation::_cardCurve4, 0, 0, 0.154f, 1},
                                        {&CardAnimation::_cardCurve5, 0.846f, 0, 0.701f, 1},
                                        {&CardAnimation::_cardCurve6, 0, 0.8f, 0.999f, 1}};
    const Points& points = Curves[static_cast<int>(curve)];
    EaseFunction& ease = this->*points.Field;
    if (!ease)
        ease = CurveTimeline::MakeEase(points.X1, points.Y1, points.X2, points.Y2);
    return ease;
}

float CardAnimation::CustomEase3(float time, float duration, float, float) {
    return CustomEase(Custom::Ease3)(time, duration);
}

float CardAnimation::CustomEase4(float time, float duration, float, float) {
    return CustomEase(Custom::Ease4)(time, duration);
}

float CardAnimation::CustomEase5(float time, float duration, float, float) {
    return CustomEase(Custom::Ease5)(time, duration);
}

float CardAnimation::CustomEase6(float time, float duration, float, float) {
    return CustomEase(Custom::Ease6)(time, duration);
}

// Shows one body and hides the other. The state is recorded even when a body is absent.
void CardAnimation::SetCurrentMeshState(MeshState state) {
    _currentMeshState = state;
    if (OneSidedBody)
        OneSidedBody->SetActive(state == MeshState::OneSided);
    if (DoubleSidedBody)
        DoubleSidedBody->SetActive(state == MeshState::DoubleSided);
}

// Opening the card also sets the flat body's sprite to the face, so a later switch back to
// one-sided still shows it.
void CardAnimation::ChangeMeshStateToDoubleSided() {
    SetCurrentMeshState(MeshState::DoubleSided);
    Card->SetIsOpened(true);
}

void CardAnimation::DisableBend() {
    if (!Bend)
        return;
    // The deformer stays enabled and is flat through its zero angle, so a later animation has only
    // to drive Angle.
    Bend->SetEnabled(true);
    Bend->Angle = 0;
    Bend->GizmoPosition = {};
    Bend->GizmoRotation = {0, 0, 45};
    Bend->Region = false;
    Bend->From = 0;
    Bend->To = 0;
}

void CardAnimation::EnableBend() {
    if (Bend)
        Bend->SetEnabled(true);
}

// Angle is left as it is, so a bend already in progress continues about the new axis.
void CardAnimation::SetCornerBend() {
    if (!Bend)
        return;
    Bend->SetEnabled(true);
    Bend->GizmoPosition = {-0.4f, 0.78f, 0};
    Bend->GizmoRotation = {0, 0, -45};
}

void CardAnimation::ShowShadowLeft() {
    ShadowLeft->SetActive(true);
    ShadowRight->SetActive(false);
    ShadowOnTable->SetActive(false);
}

void CardAnimation::ShowShadowOther() {
    ShadowLeft->SetActive(false);
    ShadowRight->SetActive(true);
    ShadowOnTable->SetActive(false);
}

// Leaves the table shadow as the only one of the three that is on. The depth is local to the
// shadow's parent: -1 and 1 put it on opposite sides of the card's plane.
void CardAnimation::ShowTableShadow(float depth) {
    ShadowLeft->SetActive(false);
    ShadowRight->SetActive(false);
    // Set before SetActive, so the fade in that it starts has the right limit.
    ShadowOnTable->MaxAplha = TableShadowAlpha;
    ShadowOnTable->SetActive(true);
    ShadowOnTable->GetTransform().SetLocalPosition({0, 0, depth});
}

void CardAnimation::ShowShadowOnTable() {
    ShowTableShadow(-1);
}

void CardAnimation::ShowShadowOnTablePutUnder() {
    ShowTableShadow(1);
}

void CardAnimation::HideShadow() {
    for (SpriteHighlight* shadow : {ShadowLeft.Get(), ShadowRight.Get(), ShadowOnTable.Get()})
        if (shadow)
            shadow->SetActive(false);
}

// Resets each shadow instead of switching it off, which skips the fade; a card returned to the
// pool or swept up must not trail one.
void CardAnimation::HideShadowImmediately() {
    for (SpriteHighlight* shadow : {ShadowLeft.Get(), ShadowRight.Get(), ShadowOnTable.Get()})
        if (shadow)
            shadow->SetDefaultState();
}

void CardAnimation::EnableProjectorShadow() {
    // Quality is read at each call, so a changed setting counts from the next one. At the lowest
    // level this call turns the projector off.
    if (ShadowProjector)
        ShadowProjector->SetActive(CurrentQuality() > LowestShadowQuality);
}

void CardAnimation::DisableProjectorShadow() {
    if (ShadowProjector)
        ShadowProjector->SetActive(false);
}

void CardAnimation::SetProjectorOpacity(float value) {
    if (CardShadowFast* shadow = Shadow())
        shadow->SetMaxOpacity(value);
}

// Looks the component up on first need and keeps it. With no projector the result is null, and
// SetProjectorOpacity then does nothing.
CardShadowFast* CardAnimation::Shadow() {
    if (!_shadow && ShadowProjector)
        _shadow = ShadowProjector->GetComponent<CardShadowFast>();
    return _shadow;
}

} // namespace qv
