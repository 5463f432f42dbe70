#pragma once

#include "platform/audio/AudioMixer.h"
#include "platform/scene/Component.h"

namespace qv {

// Lets a scene keep hold of the mixer and its two groups.
class AudioGroups : public platform::Component {
public:
    platform::AudioMixer* mixer = nullptr;
    platform::AudioMixerGroupPtr musicGroup;
    platform::AudioMixerGroupPtr soundsGroup;
};

} // namespace qv
