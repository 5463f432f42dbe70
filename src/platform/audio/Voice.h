#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"

#include <span>

namespace qv::platform {

// One clip as it sounds.
struct Voice {
    AudioClipPtr Clip;
    AudioMixerGroupPtr Group;
    float Volume = 1; // Sounds as if clamped to [0, 1].
    float Pitch = 1;  // The speed; at 0 and below the voice stands still.
    bool Loop = false;
    double Position = 0; // Seconds into the clip.

    bool HasEnded() const;
    void Skip(double seconds);

    // Adds the next samples to `mono` and moves past them.
    void MixInto(std::span<float> mono, int samplesPerSecond);
};

} // namespace qv::platform
