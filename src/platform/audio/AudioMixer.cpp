/*
 * Keeps group volumes in decibels and turns them into factors for mixing. Lookups by name and by
 * parameter share one search, in which the first match wins.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace qv::platform {

float AudioMixerGroup::Gain() const {
    // Read once, so that the test and the power use the same value if another thread sets it in
    // between.
    const float decibels = Decibels;
    // Every 20 dB is a factor of ten: -20 gives 0.1 and -40 gives 0.01.
    return decibels > AudioMixer::SilentDecibels ? std::pow(10.0f, decibels / 20) : 0;
}

void AudioMixer::AddGroup(std::string name, std::string volumeParameter) {
    _groups.push_back(std::make_shared<AudioMixerGroup>(std::move(name), std::move(volumeParameter)));
}

AudioMixerGroupPtr AudioMixer::FindGroup(std::string_view name) const {
    return FindBy(&AudioMixerGroup::Name, name);
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    const auto group = FindBy(&AudioMixerGroup::VolumeParameter, parameter);
    if (group)
        group->Decibels = decibels;
    return group != nullptr;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const auto group = FindBy(&AudioMixerGroup::VolumeParameter, parameter);
    return group ? std::optional(group->Decibels.load()) : std::nullopt;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindBy(std::string AudioMixerGroup::*key, std::string_view value) const {
    const auto found = std::ranges::find(_groups, value, key);
    return found == _groups.end() ? nullptr : *found;
}

} // namespace qv::platform
