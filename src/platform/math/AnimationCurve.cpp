#include "platform/math/AnimationCurve.h"

#include <algorithm>

namespace qv::platform {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    for (const Keyframe& key : keys)
        AddKey(key);
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = endTime != startTime ? (endValue - startValue) / (endTime - startTime) : 0;
    return {{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}};
}

void AnimationCurve::AddKey(Keyframe key) {
    _keys.insert(FirstKeyAfter(key.Time), key);
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty())
        return 0;
    const auto next = FirstKeyAfter(time);
    if (next == _keys.begin())
        return next->Value;
    const Keyframe& from = next[-1];
    if (next == _keys.end())
        return from.Value;

    const float span = next->Time - from.Time;
    const float t = (time - from.Time) / span;
    const float bulge = span * t * (1 - t) * ((1 - t) * from.OutTangent - t * next->InTangent);
    return from.Value + (next->Value - from.Value) * t * t * (3 - 2 * t) + bulge;
}

std::vector<Keyframe>::const_iterator AnimationCurve::FirstKeyAfter(float time) const {
    return std::ranges::upper_bound(_keys, time, {}, &Keyframe::Time);
}

} // namespace qv::platform
