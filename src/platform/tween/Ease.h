#pragma once

#include <functional>

namespace qv::platform {

// After `Linear`, each family has its three forms in the same order.
// clang-format off
enum class Ease {
    Linear,
    InSine,    OutSine,    InOutSine,
    InQuad,    OutQuad,    InOutQuad,
    InCubic,   OutCubic,   InOutCubic,
    InQuart,   OutQuart,   InOutQuart,
    InExpo,    OutExpo,    InOutExpo,
    InBack,    OutBack,    InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce,  OutBounce,  InOutBounce,
};
// clang-format on

// The ease of a tween that names none.
inline constexpr Ease DefaultEase = Ease::OutQuad;

// Gives the eased progress `time` seconds into a tween that lasts `duration`.
using EaseFunction = std::function<float(float time, float duration)>;

// `progress` is clamped to [0, 1]. The back and elastic eases leave that range in between.
float Evaluate(Ease ease, float progress);

} // namespace qv::platform
