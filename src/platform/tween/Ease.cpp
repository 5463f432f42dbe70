/*
 * Turns linear progress into eased progress. `Evaluate` splits an `Ease` into a family and a form
 * by its place in the enum, and `EaseIn` gives the in form of that family. The out and in-out
 * forms are mirrored from it.
 */
#include "platform/tween/Ease.h"

#include "platform/math/Vector.h"

#include <cmath>
#include <numbers>

namespace qv::platform {

namespace {

// In the order of the families in `Ease`, because `Evaluate` casts an index to it.
enum class Family { Sine, Quad, Cubic, Quart, Expo, Back, Elastic, Bounce };
enum class Form { In, Out, InOut };
constexpr int FormCount = 3;

constexpr float Pi = std::numbers::pi_v<float>;

// Each half of an in-out ease is squeezed, so its overshoot and period are larger to look the same.
constexpr float Overshoot = 1.70158f;
constexpr float InOutOvershoot = Overshoot * 1.525f;
constexpr float Period = 0.3f;
constexpr float InOutPeriod = Period * 1.5f;

// A fall and three ever lower bounces, all arcs of one parabola.
float BounceOut(float t) {
    const float x = t * 2.75f;
    // Lowest at `centre` and exactly 1 at `halfWidth` to either side, so neighbouring arcs meet at
    // 1. The first bounce dips to 1 - 0.25 = 0.75.
    const auto arc = [x](float centre, float halfWidth) {
        return (x - centre) * (x - centre) + 1 - halfWidth * halfWidth;
    };
    if (x < 1)
        return arc(0, 1);
    if (x < 2)
        return arc(1.5f, 0.5f);
    return x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

float EaseIn(Family family, Form form, float t) {
    switch (family) {
    case Family::Sine:
        return 1 - std::cos(t * Pi / 2);
    case Family::Quad:
        return t * t;
    case Family::Cubic:
        return t * t * t;
    case Family::Quart:
        return t * t * t * t;
    case Family::Expo:
        return std::exp2(10 * (t - 1));
    case Family::Back:
        return t * t * (t + (t - 1) * (form == Form::InOut ? InOutOvershoot : Overshoot));
    case Family::Elastic:
        return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / (form == Form::InOut ? InOutPeriod : Period));
    case Family::Bounce:
        return 1 - BounceOut(1 - t);
    }
    return t;
}

} // namespace

float Evaluate(Ease ease, float progress) {
    const float t = Clamp01(progress);
    // The ends must be exact, and the expo formula alone would give 2^-10 at 0.
    if (ease == Ease::Linear || t == 0 || t == 1)
        return t;
    // `OutCubic` lies 7 places after `InSine`: 7 / 3 = 2 is `Cubic` and 7 % 3 = 1 is `Out`.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / FormCount);
    const auto form = static_cast<Form>(index % FormCount);
    if (form == Form::In)
        return EaseIn(family, form, t);
    if (form == Form::Out)
        return 1 - EaseIn(family, form, 1 - t);
    // The second half is the first one turned about the middle. `InOutQuad` gives 0.5 * 0.5 / 2 =
    // 0.125 at 0.25, and 1 - 0.125 = 0.875 at 0.75.
    return t < 0.5f ? EaseIn(family, form, 2 * t) / 2 : 1 - EaseIn(family, form, 2 - 2 * t) / 2;
}

} // namespace qv::platform
