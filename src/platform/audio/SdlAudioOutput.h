#pragma once

#include "platform/audio/AudioOutput.h"

#include <memory>

namespace qv::platform {

// The default audio device, through SDL_mixer. The voices are mixed here, because its channels have neither pitch
// nor seeking.
class SdlAudioOutput final : public AudioOutput {
public:
    // Without a device it logs why and gives a `SilentAudioOutput`.
    static std::unique_ptr<AudioOutput> OpenOrSilent();

    ~SdlAudioOutput() override;

private:
    SdlAudioOutput();
};

} // namespace qv::platform
