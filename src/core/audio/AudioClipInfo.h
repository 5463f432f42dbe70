#pragma once

#include "platform/audio/AudioClip.h"

#include <string>
#include <vector>

namespace qv {

// One entry of a sound table.
struct AudioClipInfo {
    std::string name;
    std::string description;
    std::vector<platform::AudioClipPtr> clips; // Each play picks one at random.
    float volume = 0;
    bool solo = false;     // The same clip never sounds twice at once.
    bool priority = false; // With `solo`: a new play stops the running one instead of being dropped.
    bool loop = false;
};

} // namespace qv
