/*
 * Converts a linear volume to decibels as 20 * log10 and writes it to the mixer, so 0.1 becomes
 * -20 dB.
 */
#include "core/audio/MixerVolume.h"

#include "platform/Engine.h"
#include "platform/audio/AudioMixer.h"

#include <cmath>

namespace qv {

using namespace platform;

namespace {

// The logarithm of 0 is minus infinity, so smaller volumes take the fixed silent level.
constexpr float LowestAudible = 0.0001f;
constexpr float AlmostFull = 0.9999f;

float ToDecibels(float volume) {
    if (volume > AlmostFull)
        return 0;
    return volume >= LowestAudible ? 20 * std::log10(volume) : AudioMixer::SilentDecibels;
}

} // namespace

void SetMixerVolume(std::string_view parameter, float volume) {
    Service<AudioMixer>().SetFloat(parameter, ToDecibels(volume));
}

} // namespace qv
