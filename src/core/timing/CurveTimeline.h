#pragma once

#include "platform/tween/Ease.h"

#include <vector>

namespace qv {

// Cubic Bezier eases from (0, 0) to (1, 1), each sampled once into nine points.
class CurveTimeline {
public:
    static constexpr float LINEAR = 0;
    static constexpr float STEPPED = 1;
    static constexpr float BEZIER = 2;

    // Floats per frame: the type marker, then x and y of each sample.
    static constexpr int BEZIER_SIZE = 19;

    // Holds one curve between each two frames.
    explicit CurveTimeline(int frameCount);

    // The curve with these control points as the ease of a tween.
    static platform::EaseFunction MakeEase(float cx1, float cy1, float cx2, float cy2);

    void SetCurve(int frameIndex, float cx1, float cy1, float cx2, float cy2);

    // `percent` is clamped to [0, 1]; the result is not.
    float GetCurvePercent(int frameIndex, float percent) const;

    const std::vector<float>& Curves() const { return curves; }

private:
    std::vector<float> curves;
};

} // namespace qv
