#pragma once

#include "platform/math/AnimationCurve.h"
#include "platform/tween/Sequence.h"

#include <functional>
#include <variant>

namespace qv {

// One track of a card animation: legs of one property one after the other on the animation's sequence, from time 0
// unless it waits first. Each leg goes from the value it finds to its target.
template <class Value>
class CardTrack {
public:
    using Leg = std::function<platform::Tween(Value to, float duration)>;
    using EaseChoice = std::variant<platform::AnimationCurve, platform::Ease, platform::EaseFunction>;

    CardTrack(platform::Sequence sequence, Leg leg, EaseChoice ease = platform::AnimationCurve::SmoothStep())
        : _sequence(std::move(sequence)), _leg(std::move(leg)), _ease(std::move(ease)) {}

    CardTrack& Wait(float seconds) {
        _time += seconds;
        return *this;
    }

    // The next leg begins at `time` from the start.
    CardTrack& From(float time) {
        _time = time;
        return *this;
    }

    // A duration of 0 jumps.
    CardTrack& To(Value to, float duration) {
        platform::Tween leg = _leg(to, duration);
        std::visit([&](const auto& ease) { leg.SetEase(ease); }, _ease);
        _sequence.Insert(_time, leg);
        _time += duration;
        return *this;
    }

private:
    platform::Sequence _sequence;
    Leg _leg;
    EaseChoice _ease;
    float _time = 0;
};

} // namespace qv
