#pragma once

#include "platform/Engine.h"
#include "platform/audio/AudioOutput.h"
#include "platform/time/Clock.h"

namespace qv::platform {

// No device: voices last as long as they would sound, on the unscaled clock.
class SilentAudioOutput : public AudioOutput, public FrameService {
public:
    void OnFrame(FramePhase phase) override {
        if (phase == FramePhase::Poll)
            Skip(Service<Clock>().UnscaledDeltaTime());
    }
};

} // namespace qv::platform
