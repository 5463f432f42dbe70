#pragma once

#include "core/audio/AudioClipInfo.h"
#include "platform/scene/Component.h"

#include <algorithm>
#include <string_view>

namespace qv {

// A table of named sounds.
class AudioInfoContainer : public platform::Component {
public:
    std::vector<AudioClipInfo> clips;

    // The first entry of that name; an empty record for an empty or unknown name. Good until the table changes.
    const AudioClipInfo& GetAudioClipInfo(std::string_view name) const {
        static const AudioClipInfo none;
        const auto found = std::ranges::find(clips, name, &AudioClipInfo::name);
        return name.empty() || found == clips.end() ? none : *found;
    }

    // Replaces every entry of that name.
    void SetAudioClipInfo(AudioClipInfo clip) { std::ranges::replace(clips, clip.name, clip, &AudioClipInfo::name); }
};

} // namespace qv
