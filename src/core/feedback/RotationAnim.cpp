/*
 * Builds one endless linear turn, paused until enabling plays it.
 */
#include "core/feedback/RotationAnim.h"

#include "platform/tween/Tweens.h"

namespace qv {

using namespace platform;

void RotationAnim::Awake() {
    constexpr float FullTurn = 360;
    // From 30 degrees the target is 390, or -330 when clockwise; Beyond360 lets the angle pass a
    // full turn.
    const float to = Rect->LocalEulerAngles().z + (Clockwise ? -FullTurn : FullTurn);
    _sequence = tween::LocalRotate(Rect, {0, 0, to}, Duration, tween::RotateMode::Beyond360)
                    .SetEase(Ease::Linear)
                    .SetLoops(Tween::Forever)
                    .SetOwner(this)
                    .Pause();
}

} // namespace qv
