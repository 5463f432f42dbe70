#pragma once

#include "platform/audio/AudioClip.h"

#include <map>
#include <string>
#include <string_view>

namespace qv::platform {

// The client's clips by name: stand-in tunes, written down in the resource "Audio/Clips".
class AudioClips {
public:
    AudioClips();

    // Null for an unknown name.
    AudioClipPtr Find(std::string_view name) const;

private:
    std::map<std::string, AudioClipPtr, std::less<>> _clips;
};

} // namespace qv::platform
