#include "platform/tween/Tweens.h"

#include "platform/time/Clock.h"
#include "platform/tween/TweenNode.h"
#include "platform/tween/TweenRunner.h"

#include <algorithm>

namespace qv::platform::tween {

namespace {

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
        if (Clock::Reached(time, _duration))
            return 1;
        if (time <= 0)
            return 0;
        const auto elapsed = static_cast<float>(time);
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
constexpr Channel WorldAngles{&Transform::EulerAngles, &Transform::SetEulerAngles};
constexpr Channel LocalAngles{&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles};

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

float ShortestTurn(float degrees) {
    const float turn = std::fmod(degrees, 360.0f);
    return std::abs(turn) > 180 ? turn - std::copysign(360.0f, turn) : turn;
}

Tween Turn(Ref<Transform> target, Channel channel, Vector3 to, float duration, RotateMode mode) {
    return Custom(target, duration, [=]() -> Apply {
        const Vector3 from = ((*target).*channel.Get)();
        Vector3 turn = to - from;
        if (mode == RotateMode::Shortest)
            turn = {ShortestTurn(turn.x), ShortestTurn(turn.y), ShortestTurn(turn.z)};
        return [=](float progress) { ((*target).*channel.Set)(progress == 1 ? to : from + turn * progress); };
    });
}

} // namespace

Tween Custom(const Object* target, float duration, std::function<Apply()> begin) {
    const auto node = std::make_shared<ValueNode>(duration, std::move(begin));
    Service<TweenRunner>().Add(node);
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

Tween Rotate(Ref<Transform> target, Vector3 to, float duration, RotateMode mode) {
    return Turn(target, WorldAngles, to, duration, mode);
}

Tween LocalRotate(Ref<Transform> target, Vector3 to, float duration, RotateMode mode) {
    return Turn(target, LocalAngles, to, duration, mode);
}

Tween Scale(Ref<Transform> target, Vector3 to, float duration) {
    return Property(target, &Transform::LocalScale, &Transform::SetLocalScale, to, duration);
}

Tween Scale(Ref<Transform> target, float to, float duration) {
    return Scale(target, Vector3::All(to), duration);
}

Tween AnchoredPosition(Ref<RectTransform> target, Vector2 to, float duration) {
    return Field(target, &RectTransform::AnchoredPosition, to, duration);
}

Tween AnchoredPositionX(Ref<RectTransform> target, float to, float duration) {
    return AnchoredAxis(target, &Vector2::x, to, duration);
}

Tween AnchoredPositionY(Ref<RectTransform> target, float to, float duration) {
    return AnchoredAxis(target, &Vector2::y, to, duration);
}

Tween SizeDelta(Ref<RectTransform> target, Vector2 to, float duration) {
    return Field(target, &RectTransform::SizeDelta, to, duration);
}

Tween AnchorMin(Ref<RectTransform> target, Vector2 to, float duration) {
    return Field(target, &RectTransform::AnchorMin, to, duration);
}

Tween AnchorMax(Ref<RectTransform> target, Vector2 to, float duration) {
    return Field(target, &RectTransform::AnchorMax, to, duration);
}

} // namespace qv::platform::tween
