#pragma once

#include <initializer_list>
#include <vector>

namespace qv::platform {

// The tangents are slopes: value per unit of time.
struct Keyframe {
    float Time = 0;
    float Value = 0;
    float InTangent = 0;
    float OutTangent = 0;
};

// Cubic segments through keys. Outside its keys the curve holds the nearest key's value; without keys it is 0.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);

    // From (0, 0) to (1, 1) with flat tangents: 3t² - 2t³.
    static AnimationCurve SmoothStep() { return {{0, 0}, {1, 1}}; }
    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);

    // Two keys at one time make a jump to the value of the one added later.
    void AddKey(Keyframe key);

    float Evaluate(float time) const;
    float EndTime() const { return _keys.empty() ? 0 : _keys.back().Time; }

private:
    std::vector<Keyframe>::const_iterator FirstKeyAfter(float time) const;

    std::vector<Keyframe> _keys;
};

} // namespace qv::platform
