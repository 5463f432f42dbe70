#pragma once

#include "platform/math/Color.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Sequence.h"

#include <cmath>
#include <functional>
#include <type_traits>

// Tweens from a value as it is when the tween begins to `to`, in `duration` seconds of game time. A tween ends, with
// no callback at all, once its target is destroyed.
namespace qv::platform::tween {

// Sets the value for an eased progress, which is exactly 1 at the end.
using Apply = std::function<void(float progress)>;

// The form all others are made of: `begin` runs once, when the tween begins, and reads the start value.
Tween Custom(const Object* target, float duration, std::function<Apply()> begin);

// Any number, vector or colour. `get` and `set` may capture `target`.
template <class Value, class Getter, class Setter>
Tween To(const Object* target, Getter get, Setter set, Value to, float duration) {
    return Custom(target, duration, [=]() -> Apply {
        return [set, to, from = static_cast<Value>(get())](float progress) {
            if constexpr (std::is_integral_v<Value>)
                set(static_cast<Value>(std::llround(std::lerp(double(from), double(to), double(progress)))));
            else
                set(progress == 1 ? to : Lerp(from, to, progress));
        };
    });
}

// A field of `target`: `tween::Field(view, &View::Opacity, 1.0f, 0.2f)`.
template <class T, class Value>
Tween Field(std::type_identity_t<Ref<T>> target, Value T::*field, std::type_identity_t<Value> to, float duration) {
    const auto get = [=] { return (*target).*field; };
    const auto set = [=](Value value) { (*target).*field = value; };
    return To(target, get, set, to, duration);
}

// A getter and a setter of `target`: `tween::Property(view, &View::Size, &View::SetSize, 1.0f, 0.2f)`.
template <class T, class Value>
Tween Property(std::type_identity_t<Ref<T>> target, Value (T::*getter)() const, void (T::*setter)(Value),
               std::type_identity_t<Value> to, float duration) {
    const auto get = [=] { return ((*target).*getter)(); };
    const auto set = [=](Value value) { ((*target).*setter)(value); };
    return To(target, get, set, to, duration);
}

// The single-axis forms leave the other axes to whoever else moves them.
Tween Move(Ref<Transform> target, Vector3 to, float duration);
Tween MoveX(Ref<Transform> target, float to, float duration);
Tween MoveY(Ref<Transform> target, float to, float duration);
Tween MoveZ(Ref<Transform> target, float to, float duration);
Tween LocalMove(Ref<Transform> target, Vector3 to, float duration);
Tween LocalMoveX(Ref<Transform> target, float to, float duration);
Tween LocalMoveY(Ref<Transform> target, float to, float duration);
Tween LocalMoveZ(Ref<Transform> target, float to, float duration);

enum class RotateMode {
    Shortest,  // The shorter way between the two orientations. A half turn goes the way the angles count: about z,
               // up from 0 to 180 and down from 0 to -180.
    Beyond360, // Keys the angles: through every angle between the start angles, each in [0, 360), and the target.
};

Tween Rotate(Ref<Transform> target, Vector3 to, float duration, RotateMode mode = RotateMode::Shortest);
Tween LocalRotate(Ref<Transform> target, Vector3 to, float duration, RotateMode mode = RotateMode::Shortest);

Tween Scale(Ref<Transform> target, Vector3 to, float duration);
Tween Scale(Ref<Transform> target, float to, float duration);

Tween AnchoredPosition(Ref<RectTransform> target, Vector2 to, float duration);
Tween AnchoredPositionX(Ref<RectTransform> target, float to, float duration);
Tween AnchoredPositionY(Ref<RectTransform> target, float to, float duration);
Tween SizeDelta(Ref<RectTransform> target, Vector2 to, float duration);
Tween AnchorMin(Ref<RectTransform> target, Vector2 to, float duration);
Tween AnchorMax(Ref<RectTransform> target, Vector2 to, float duration);

} // namespace qv::platform::tween
