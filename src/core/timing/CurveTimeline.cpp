/*
 * Samples a Bezier curve once and later reads eased values from the samples by straight lines
 * between them. `SetCurve` must fill a frame's block before `GetCurvePercent` reads it. The end
 * points (0, 0) and (1, 1) are not stored; the reader supplies them.
 */
#include "core/timing/CurveTimeline.h"

#include "platform/math/Vector.h"

#include <algorithm>

namespace qv {

using namespace platform;

// Two frames need one curve, so 19 floats; one frame or none needs no storage.
CurveTimeline::CurveTimeline(int frameCount) : curves(std::max(frameCount - 1, 0) * BEZIER_SIZE) {}

EaseFunction CurveTimeline::MakeEase(float cx1, float cy1, float cx2, float cy2) {
    CurveTimeline curve(2);
    curve.SetCurve(0, cx1, cy1, cx2, cy2);
    // Captured by value, since the ease is used after the local curve is gone.
    return [curve](float time, float duration) { return curve.GetCurvePercent(0, time / duration); };
}

// Forward differences with a step h of 0.1: the factors are 3h, 3h² and 6h³.
void CurveTimeline::SetCurve(int frameIndex, float cx1, float cy1, float cx2, float cy2) {
    const Vector2 c1{cx1, cy1};
    const Vector2 c2{cx2, cy2};
    const Vector2 tmp = (c1 * -2 + c2) * 0.03f;
    const Vector2 dddf = ((c1 - c2) * 3 + Vector2{1, 1}) * 0.006f;
    Vector2 ddf = tmp * 2 + dddf;
    Vector2 df = c1 * 0.3f + tmp + dddf * 0.16666667f;
    Vector2 point = df;

    const int first = frameIndex * BEZIER_SIZE;
    curves[first] = BEZIER;
    // Nine points, for t = 0.1 to 0.9. With c1 = (0, 0) and c2 = (1, 1), `df` starts at 0.028 and
    // grows by 0.048, so the first two samples are 0.028 and 0.104.
    for (int i = first + 1; i < first + BEZIER_SIZE; i += 2) {
        curves[i] = point.x;
        curves[i + 1] = point.y;
        df += ddf;
        ddf += dddf;
        point += df;
    }
}

float CurveTimeline::GetCurvePercent(int frameIndex, float percent) const {
    const float p = Clamp01(percent);
    const auto between = [p](Vector2 from, Vector2 to) {
        // Samples with the same x would divide by zero. Between (0.2, 0.1) and (0.4, 0.5), p = 0.3
        // gives 0.3.
        return to.x == from.x ? from.y : from.y + (to.y - from.y) * (p - from.x) / (to.x - from.x);
    };

    const int first = frameIndex * BEZIER_SIZE;
    Vector2 previous;
    for (int i = first + 1; i < first + BEZIER_SIZE; i += 2) {
        const Vector2 sample{curves[i], curves[i + 1]};
        // The first sample at or beyond p ends the search, which relies on x not falling along the
        // curve.
        if (sample.x >= p)
            return between(previous, sample);
        previous = sample;
    }
    return between(previous, {1, 1});
}

} // namespace qv
