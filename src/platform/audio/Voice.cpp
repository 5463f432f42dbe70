/*
 * Moves a voice through its clip, heard or unheard; both ways advance by the same step, so pitch
 * and looping agree.
 */
#include "platform/audio/Voice.h"

#include "platform/math/Vector.h"
#include "platform/time/Clock.h"

#include <algorithm>
#include <cmath>

namespace qv::platform {

bool Voice::HasEnded() const {
    return !Clip || Clip->Length <= 0 || (!Loop && Clock::Reached(Position, Clip->Length));
}

void Voice::Skip(double seconds) {
    Position += seconds * std::max(0.0f, Pitch);
    // Wraps with the overshoot kept: 2.5 in a clip of 2 seconds becomes 0.5.
    if (Loop && !HasEnded() && Position >= Clip->Length)
        Position = std::fmod(Position, Clip->Length);
}

void Voice::MixInto(std::span<float> mono, int samplesPerSecond) {
    const float gain = Clamp01(Volume) * (Group ? Group->Gain() : 1);
    for (float& sample : mono) {
        if (HasEnded())
            return;
        if (gain > 0 && Clip->Wave)
            sample += gain * Clip->Wave(Position);
        // A mute voice moves on too.
        Skip(1.0 / samplesPerSecond);
    }
}

} // namespace qv::platform
