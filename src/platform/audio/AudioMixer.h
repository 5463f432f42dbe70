#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::platform {

// A volume that several sources share.
struct AudioMixerGroup {
    std::string Name;
    std::string VolumeParameter;
    std::atomic<float> Decibels = 0;

    // What the sources' levels are multiplied by.
    float Gain() const;
};

using AudioMixerGroupPtr = std::shared_ptr<const AudioMixerGroup>;

// The mixer groups, each with its volume exposed as a named parameter in decibels.
class AudioMixer {
public:
    // At or below this a group is mute.
    static constexpr float SilentDecibels = -80;

    // A group starts at 0 dB.
    void AddGroup(std::string name, std::string volumeParameter);

    // Null for an unknown name.
    AudioMixerGroupPtr FindGroup(std::string_view name) const;

    // False, and none, for an unknown parameter.
    bool SetFloat(std::string_view parameter, float decibels);
    std::optional<float> GetFloat(std::string_view parameter) const;

private:
    std::shared_ptr<AudioMixerGroup> FindBy(std::string AudioMixerGroup::*key, std::string_view value) const;

    std::vector<std::shared_ptr<AudioMixerGroup>> _groups;
};

} // namespace qv::platform
