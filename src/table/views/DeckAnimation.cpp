/*
 * Places and moves the whole stack through its own transform, and cards parented to it follow. A
 * deal either brings a new stack in from outside or moves a collected one; both run the callback
 * when the motion ends, which is how the dealing goes on. Each timed move and each placing for a
 * collection first kills the running tweens, so that an older one does not pull at the stack.
 */
#include "table/views/DeckAnimation.h"

#include "core/audio/AudioManager.h"
#include "core/managers/Managers.h"
#include "core/screen/CameraScaler.h"
#include "platform/tween/Tweens.h"

namespace qv {

using namespace platform;

namespace {

constexpr float StackZ = -250;
constexpr float CollectedScale = 0.52f;

} // namespace

void DeckAnimation::Start() {
    _defaultCurve = AnimationCurve::SmoothStep();
}

// With width 1000, height 640 and centre 0, the stops are x = -207 for Bot, -560 for Left and 560
// for Right, and y = 380 for Top. Only Bot stops inside the safe area; the others stop 60 units
// beyond its edge.
Vector3 DeckAnimation::DealPosition(Anchor dealerAnchor, bool centred) {
    const float w = CameraScaler::SafeWidhtExpand640();
    const float h = CameraScaler::SafeHeight640();
    const float cs = centred ? CameraScaler::SafeCenter() : 0;
    switch (dealerAnchor) {
    case Anchor::Bot:
        return {cs - (w / 2 - 293), -245, StackZ};
    case Anchor::Left:
        return {cs - (w / 2 + 60), 20, StackZ};
    case Anchor::Top:
        return {cs + 43, h / 2 + 60, StackZ};
    case Anchor::Right:
        return {cs + w / 2 + 60, -20, StackZ};
    }
    return {centred ? cs : 0, 0, 0};
}

float DeckAnimation::DealAngle(Anchor dealerAnchor) {
    switch (dealerAnchor) {
    case Anchor::Bot:
        return 0;
    case Anchor::Left:
        return -90;
    case Anchor::Top:
        return 180;
    case Anchor::Right:
        return 90;
    }
    return 0;
}

void DeckAnimation::PlayDealStart(Anchor dealerAnchor, Callback onComplete) {
    KillAllAnimations();
    const float w = CameraScaler::SafeWidhtExpand640();
    const float h = CameraScaler::SafeHeight640();
    const float cs = CameraScaler::SafeCenter();
    // Only the coordinate across the dealer's edge is changed below, so the stack slides straight
    // in: for Left, from 140 to 60 units outside.
    Vector3 from = DealPosition(dealerAnchor, true);
    switch (dealerAnchor) {
    case Anchor::Bot:
        from.y = -(h / 2 + 140);
        break;
    case Anchor::Left:
        from.x = cs - (w / 2 + 140);
        break;
    case Anchor::Top:
        from.y = h / 2 + 140;
        break;
    case Anchor::Right:
        from.x = cs + w / 2 + 140;
        break;
    }
    Transform& own = GetTransform();
    own.SetEulerAngles({0, 0, DealAngle(dealerAnchor)});
    own.SetPosition(from);
    own.SetLocalScale(Vector3::All(1));
    const Tween move = tween::Move(&own, DealPosition(dealerAnchor, true), 0.32f).SetEase(_defaultCurve);
    if (onComplete)
        move.OnComplete(std::move(onComplete));
    AddTween(move);
}

void DeckAnimation::MoveToDealPos(Anchor dealerAnchor, Callback onComplete) {
    KillAllAnimations();
    Transform& own = GetTransform();
    const Sequence sequence = Sequence::Create(this);
    // All three are inserted at 0 and so run side by side; the callback hangs on the sequence and
    // comes after the whole of it.
    sequence.Insert(0, tween::Move(&own, DealPosition(dealerAnchor, false), 0.48f).SetEase(_defaultCurve));
    sequence.Insert(0, tween::Rotate(&own, {0, 0, DealAngle(dealerAnchor)}, 0.48f));
    sequence.Insert(0, tween::Scale(&own, 1.0f, 0.48f).SetEase(_defaultCurve));
    if (onComplete)
        sequence.OnComplete(std::move(onComplete));
    AddTween(sequence);
}

void DeckAnimation::LocateToDealPos(Anchor dealerAnchor) {
    Transform& own = GetTransform();
    own.SetEulerAngles({0, 0, DealAngle(dealerAnchor)});
    own.SetPosition(DealPosition(dealerAnchor, true));
    own.SetLocalScale(Vector3::All(1));
}

void DeckAnimation::LocateForCollection(Vector3 position) {
    // A tween left running would overwrite this placing at its next step.
    KillAllAnimations();
    Transform& own = GetTransform();
    own.SetPosition(position);
    own.SetEulerAngles({});
    own.SetLocalScale(Vector3::All(CollectedScale));
}

void DeckAnimation::LocateToCenter() {
    LocateForCollection({});
}

void DeckAnimation::LocateAboveWidow() {
    // Without a marker the stack goes to the world origin, the same place as LocateToCenter.
    LocateForCollection(AboveWidowPosition ? AboveWidowPosition->Position() : Vector3{});
}

void DeckAnimation::PlayHide() {
    KillAllAnimations();
    Transform& own = GetTransform();
    // Read before the wait, so the stack heads for the column where it stood at the call.
    const Vector3 at = own.Position();
    const Sequence sequence = Sequence::Create(this);
    sequence.AppendInterval(2.4f);
    sequence.Append(tween::Move(&own, {at.x, 520, 0}, 0.72f).SetEase(_defaultCurve));
    AddTween(sequence);
}

void DeckAnimation::PlaySound(std::string_view clipName) {
    if (AudioManager* audio = Managers::Instance() ? Managers::Instance()->Audio() : nullptr)
        audio->PlaySound(clipName);
}

} // namespace qv
