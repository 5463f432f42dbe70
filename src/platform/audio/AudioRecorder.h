#pragma once

#include "platform/audio/SilentAudioOutput.h"

#include <string>
#include <vector>

namespace qv::platform {

// The silent output with a log of what played.
class AudioRecorder : public SilentAudioOutput {
public:
    using Interface = AudioOutput;

    // Each voice as it was when it started.
    std::vector<Voice> Played;

    std::vector<std::string> PlayedNames() const {
        std::vector<std::string> names;
        for (const Voice& voice : Played)
            names.push_back(voice.Clip->Name);
        return names;
    }

    VoiceId Start(Voice voice) override {
        const VoiceId id = AudioOutput::Start(voice);
        if (id)
            Played.push_back(std::move(voice));
        return id;
    }
};

} // namespace qv::platform
