#pragma once

#include "core/managers/Manager.h"

#include <string>

namespace qv {

struct AudioManagerArgs : ManagerArgs {
    bool SoundsEnabled = true;
    bool MusicEnabled = true;
    float SoundsVolume = 1;
    float MusicVolume = 1;

    // Names of mixer groups and of object templates.
    std::string SoundsGroup;
    std::string MusicGroup;
    std::string SoundsAudioContainerTemplate;
    std::string MusicAudioContainerTemplate;
};

// Sounds and music. Only its start-up is built so far.
class AudioManager : public Manager {
public:
    AudioManager() : Manager("Audio Manager Init") {}
};

} // namespace qv
