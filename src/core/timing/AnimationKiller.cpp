/*
 * Empties the list before the first tween is killed, so a callback that adds one cannot disturb
 * the loop.
 */
#include "core/timing/AnimationKiller.h"

#include <algorithm>

namespace qv {

using namespace platform;

void AnimationKiller::KillAllAnimations() {
    for (const Tween& tween : std::exchange(*_tweens, {}))
        tween.Kill();
}

bool AnimationKiller::IsAnimated() const {
    return std::ranges::any_of(*_tweens, &Tween::IsPlaying);
}

} // namespace qv
