/*
 * Makes the tweens that move transforms and rects. `Custom` puts a `ValueNode` into the runner;
 * the node calls `begin` when it is first shown, and the `Apply` it gets back writes the values
 * for a given progress. Start values are thus read when the tween begins to move, not when it is
 * made, so a tween later in a sequence goes on from where the earlier ones left the target.
 */
#include "platform/tween/Tweens.h"

#include "platform/time/Clock.h"
#include "platform/tween/TweenNode.h"
#include "platform/tween/TweenRunner.h"

#include <algorithm>

namespace qv::platform::tween {

namespace {

// Keeps its `Apply` for good, so that loops and rewinds return to the start values first read.
class ValueNode final : public TweenNode {
public:
    ValueNode(float duration, std::function<Apply()> begin)
        : _duration(std::max(0.0f, duration)), _begin(std::move(begin)) {}

private:
    double Duration() const override { return _duration; }

    void Show(double time) override {
        if (!_apply)
            _apply = _begin();
        _apply(Progress(time));
    }

    float Progress(double time) const {
        // The end is tested first, so a tween of no length gives 1 at time 0 and still gives 0 at
        // `BeforeStart`. Both ends pass the ease by, so the tween lands exactly on its target
        // whatever the ease returns.
        if (Clock::Reached(time, _duration))
            return 1;
        if (time <= 0)
            return 0;
        const auto elapsed = static_cast<float>(time);
        // A custom ease takes seconds and the duration, while `Evaluate` takes their quotient.
        return CustomEase ? CustomEase(elapsed, _duration) : Evaluate(DefaultEase, elapsed / _duration);
    }

    float _duration;
    std::function<Apply()> _begin;
    Apply _apply;
};

// One of a transform's vectors.
struct Channel {
    Vector3 (Transform::*Get)() const;
    void (Transform::*Set)(Vector3);
};

constexpr Channel WorldPosition{&Transform::Position, &Transform::SetPosition};
constexpr Channel LocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};

// A transform's rotation, in the world or in its parent.
struct Turning {
    Channel Angles;
    Quaternion (Transform::*Get)() const;
    void (Transform::*Set)(const Quaternion&);
};

constexpr Turning WorldTurning{.Angles = {&Transform::EulerAngles, &Transform::SetEulerAngles},
                               .Get = &Transform::Rotation,
                               .Set = &Transform::SetRotation};
constexpr Turning LocalTurning{.Angles = {&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles},
                               .Get = &Transform::LocalRotation,
                               .Set = &Transform::SetLocalRotation};

// Reads the vector afresh at each step and changes one component, so that tweens of x and y can
// run on the same transform at once without undoing each other.
Tween Axis(Ref<Transform> target, Channel channel, float Vector3::*axis, float to, float duration) {
    const auto get = [=] { return ((*target).*channel.Get)().*axis; };
    const auto set = [=](float value) {
        Vector3 vector = ((*target).*channel.Get)();
        vector.*axis = value;
        ((*target).*channel.Set)(vector);
    };
    return To(target, get, set, to, duration);
}

Tween AnchoredAxis(Ref<RectTransform> target, float Vector2::*axis, float to, float duration) {
    const auto get = [=] { return target->AnchoredPosition.*axis; };
    const auto set = [=](float value) { target->AnchoredPosition.*axis = value; };
    return To(target, get, set, to, duration);
}

// The turn from `from`, whose angles are `fromAngles`, to the angles `to`, the shorter way round. A half turn goes
// the way the angles count from `fromAngles` to `to`.
Quaternion ShorterTurn(const Quaternion& from, Vector3 fromAngles, Vector3 to) {
    // The turn is relative to `from`, so it must be applied on the right, as `from * turn`.
    const Quaternion turn = from.Inverse() * Quaternion::FromEuler(to);
    // `w` is the cosine of half the angle, so it is near 0 for a half turn. Both ways round are
    // then equally long, and the sign of `w` is mere rounding.
    if (std::abs(turn.w) > 1e-6)
        return turn.Shorter();
    // Looks a thousandth of the way along the angles to see which way they set out: from 0 to 180
    // that is 0.18. If its axis points against that of `turn`, the turn is negated, which names
    // the same rotation reached the other way round.
    const Quaternion start = (from.Inverse() * Quaternion::FromEuler(Lerp(fromAngles, to, 1e-3f))).Shorter();
    return turn.x * start.x + turn.y * start.y + turn.z * start.z < 0 ? -turn : turn;
}

Tween Turn(Ref<Transform> target, Turning turning, Vector3 to, float duration, RotateMode mode) {
    return Custom(target, duration, [=]() -> Apply {
        const auto setAngles = [=](Vector3 angles) { ((*target).*turning.Angles.Set)(angles); };
        const Vector3 fromAngles = ((*target).*turning.Angles.Get)();
        // Blends the angles themselves, so 0 to 720 makes two full turns, which a single
        // quaternion cannot tell from none. At 1 it sets `to` itself, free of rounding.
        if (mode == RotateMode::Beyond360)
            return [=](float progress) { setAngles(progress == 1 ? to : Lerp(fromAngles, to, progress)); };

        const Quaternion from = ((*target).*turning.Get)();
        const Quaternion turn = ShorterTurn(from, fromAngles, to);
        return [=](float progress) {
            // The ends are set from the angles, so that rounding in the quaternions does not show
            // there. A back or elastic ease can pass 1 on the way, and the turn is then scaled
            // beyond its target.
            if (progress == 0 || progress == 1)
                setAngles(progress == 0 ? fromAngles : to);
            else
                ((*target).*turning.Set)(from * turn.Scaled(progress));
        };
    });
}

} // namespace

Tween Custom(const Object* target, float duration, std::function<Apply()> begin) {
    const auto node = std::make_shared<ValueNode>(duration, std::move(begin));
    // The runner keeps the node in memory; the handle is only a weak reference, so the tween plays
    // on if the caller drops it.
    Service<TweenRunner>().Add(node);
    // The target is the first owner. The functions above use it without a check, and rely on a
    // node whose owner is gone no longer being shown.
    return Tween(node).SetOwner(target);
}

Tween Move(Ref<Transform> target, Vector3 to, float duration) {
    return Property(target, WorldPosition.Get, WorldPosition.Set, to, duration);
}

Tween MoveX(Ref<Transform> target, float to, float duration) {
    return Axis(target, WorldPosition, &Vector3::x, to, duration);
}

Tween MoveY(Ref<Transform> target, float to, float duration) {
    return Axis(target, WorldPosition, &Vector3::y, to, duration);
}

Tween MoveZ(Ref<Transform> target, float to, float duration) {
    return Axis(target, WorldPosition, &Vector3::z, to, duration);
}

Tween LocalMove(Ref<Transform> target, Vector3 to, float duration) {
    return Property(target, LocalPosition.Get, LocalPosition.Set, to, duration);
}

Tween LocalMoveX(Ref<Transform> target, float to, float duration) {
    return Axis(target, LocalPosition, &Vector3::x, to, duration);
}

Tween LocalMoveY(Ref<Transform> target, float to, float duration) {
    return Axis(target, LocalPosition, &Vector3::y, to, duration);
}

Tween LocalMoveZ(Ref<Transform> target, float to, float duration) {
    return Axis(target, LocalPosition, &Vector3::z, to, duration);
}

// The angles are in world space. By default or not, `mode` decides between the shorter way round
// and the full count of the angles.
Tween Rotate(Ref<Transform> target, Vector3 to, float duration, RotateMode mode) {
    return Turn(target, WorldTurning, to, duration, mode);
}

Tween LocalRotate(Ref<Transform> target, Vector3 to, float duration, RotateMode mode) {
    return Turn(target, LocalTurning, to, duration, mode);
}

Tween Scale(Ref<Transform> target, Vector3 to, float duration) {
    return Property(target, &Transform::LocalScale, &Transform::SetLocalScale, to, duration);
}

Tween Scale(Ref<Transform> target, float to, float duration) {
    // Hands the same value for the three axes to the overload above.
    return Scale(target, Vector3::All(to), duration);
}

Tween AnchoredPosition(Ref<RectTransform> target, Vector2 to, float duration) {
    // A plain member rather than a getter and setter, hence `Field` and not `Property`.
    return Field(target, &RectTransform::AnchoredPosition, to, duration);
}

// Writes x alone, so x and y can each have a duration and an ease of their own.
Tween AnchoredPositionX(Ref<RectTransform> target, float to, float duration) {
    return AnchoredAxis(target, &Vector2::x, to, duration);
}

Tween AnchoredPositionY(Ref<RectTransform> target, float to, float duration) {
    return AnchoredAxis(target, &Vector2::y, to, duration);
}

Tween SizeDelta(Ref<RectTransform> target, Vector2 to, float duration) {
    return Field(target, &RectTransform::SizeDelta, to, duration);
}

// Moves one of the two anchors; to move both as one, join this and `AnchorMax` in a sequence.
Tween AnchorMin(Ref<RectTransform> target, Vector2 to, float duration) {
    return Field(target, &RectTransform::AnchorMin, to, duration);
}

Tween AnchorMax(Ref<RectTransform> target, Vector2 to, float duration) {
    return Field(target, &RectTransform::AnchorMax, to, duration);
}

} // namespace qv::platform::tween
