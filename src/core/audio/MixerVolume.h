#pragma once

#include <string_view>

namespace qv {

inline constexpr std::string_view SoundVolumeParameter = "Sound Volume";
inline constexpr std::string_view MusicVolumeParameter = "Music Volume";

// How long after start-up the players hand their stored volumes to the mixer.
inline constexpr float InitialVolumeDelay = 0.25f;

// Sets a mixer parameter from a volume of 0 to 1: -80 dB to 0 dB.
void SetMixerVolume(std::string_view parameter, float volume);

} // namespace qv
