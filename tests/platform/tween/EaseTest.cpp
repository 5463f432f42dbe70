/*
 * Compares easing functions and keyframe curves with known values at chosen times. Each ease is
 * sampled at a quarter and at three quarters, which tells the in, out and in-out forms apart, and
 * also before its start and at its end.
 */
#include "platform/tween/Ease.h"
#include "platform/math/AnimationCurve.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

using namespace platform;

TEST(EaseTest, MatchesTheStandardCurves) {
    const struct {
        Ease Type;
        float AtQuarter;
        float AtThreeQuarters;
    } cases[] = {
        {Ease::Linear, 0.25f, 0.75f},
        {Ease::InSine, 0.07612f, 0.61732f},
        {Ease::OutSine, 0.38268f, 0.92388f},
        {Ease::InQuad, 0.0625f, 0.5625f},
        {Ease::OutQuad, 0.4375f, 0.9375f},
        {Ease::InOutCubic, 0.0625f, 0.9375f},
        {Ease::OutQuart, 0.68359f, 0.99609f},
        {Ease::InExpo, 0.00552f, 0.17678f},
        {Ease::InBack, -0.06414f, 0.18259f},
        {Ease::OutBack, 0.81741f, 1.06414f},
        {Ease::InOutBack, -0.09968f, 1.09968f},
        {Ease::OutElastic, 0.91161f, 1.00552f},
        {Ease::InOutElastic, 0.01197f, 0.98803f},
        {Ease::OutBounce, 0.47266f, 0.97266f},
        {Ease::InOutBounce, 0.11719f, 0.88281f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Type));
        EXPECT_NEAR(Evaluate(c.Type, 0.25f), c.AtQuarter, 1e-5);
        EXPECT_NEAR(Evaluate(c.Type, 0.75f), c.AtThreeQuarters, 1e-5);
        // Time is clamped and the result is exact: 2^(10(t - 1)) at -1 would leave about 0.000001
        // for InExpo instead of 0.
        EXPECT_EQ(Evaluate(c.Type, -1), 0);
        EXPECT_EQ(Evaluate(c.Type, 1), 1);
    }
}

TEST(AnimationCurveTest, FollowsKeysAndTangents) {
    // The keys are given out of order. Two at time 1 make a step: 0 before it, 4 from it on.
    const AnimationCurve jump{{2, 8}, {1, 0}, {1, 4}};
    // The slopes 0 and 4 are those of t * t at times 0 and 2, so the curve gives 0.25 at 0.5. Past
    // the last key it holds 4.
    const AnimationCurve parabola{{0, 0, 0, 0}, {2, 4, 4, 4}};
    const struct {
        AnimationCurve Curve;
        float Time;
        float Value;
    } cases[] = {
        {AnimationCurve::SmoothStep(), 0.25f, 0.15625f},
        {AnimationCurve::Linear(1, 10, 5, 2), 2, 8},
        {parabola, 0.5f, 0.25f},
        {parabola, 3, 4},
        {jump, 0.99f, 0},
        {jump, 1, 4},
        {jump, 1.5f, 6},
        {{}, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(c.Curve.Evaluate(c.Time), c.Value) << "at " << c.Time;
}

} // namespace
} // namespace qv::test
