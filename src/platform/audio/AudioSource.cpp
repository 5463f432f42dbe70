/*
 * Controls one voice in the audio output by its id. The settings here are what the next start
 * copies, while the sounding voice lives in the output, so each setter writes to both. A voice
 * that ends by itself leaves its id behind, and asking the output for its position tells whether
 * it still sounds.
 */
#include "platform/audio/AudioSource.h"

#include "platform/Engine.h"
#include "platform/scene/Description.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace qv::platform {

template <class Value>
void AudioSource::Set(Value Voice::*field, Value value) {
    _settings.*field = value;
    Service<AudioOutput>().Change(*_voice, [&](Voice& voice) { voice.*field = value; });
}

void AudioSource::SetClip(AudioClipPtr clip) {
    Stop();
    _settings.Clip = std::move(clip);
}

void AudioSource::SetOutputGroup(AudioMixerGroupPtr group) {
    Set(&Voice::Group, std::move(group));
}

void AudioSource::SetVolume(float volume) {
    Set(&Voice::Volume, volume);
}

void AudioSource::SetPitch(float pitch) {
    Set(&Voice::Pitch, pitch);
}

void AudioSource::SetLoop(bool loop) {
    Set(&Voice::Loop, loop);
}

float AudioSource::Time() const {
    return static_cast<float>(Service<AudioOutput>().PositionOf(*_voice).value_or(_settings.Position));
}

void AudioSource::SetTime(float seconds) {
    const bool idle = !Service<AudioOutput>().PositionOf(*_voice);
    Set(&Voice::Position, static_cast<double>(std::max(0.0f, seconds)));
    // A seek while playing belongs to the sounding voice only; the next start is from the
    // beginning again.
    if (!idle)
        _settings.Position = 0;
}

void AudioSource::SetTimeSamples(int samples) {
    if (Clip())
        SetTime(static_cast<float>(samples) / Clip()->Frequency);
}

void AudioSource::Play() {
    Stop();
    if (Enabled() && GetGameObject().ActiveInHierarchy())
        _voice = Service<AudioOutput>().Start(_settings);
    // A start position serves once: after setting 2 seconds, the first call starts there and the
    // second at 0.
    _settings.Position = 0;
}

void AudioSource::Stop() {
    // Forgetting the id makes a second stop harmless.
    Service<AudioOutput>().Stop(std::exchange(*_voice, 0));
}

bool AudioSource::IsPlaying() const {
    const auto& output = Service<AudioOutput>();
    return !output.IsPaused() && output.PositionOf(*_voice);
}

std::string AudioSource::Describe() const {
    return Clip() ? Description().Quote("clip", Clip()->Name).Flag("playing", IsPlaying()) : std::string();
}

} // namespace qv::platform
