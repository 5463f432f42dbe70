#pragma once

#include "platform/audio/AudioOutput.h"
#include "platform/scene/Component.h"

namespace qv::platform {

// Plays one clip at a time, in real time whatever the time scale. It stops when it is disabled.
class AudioSource : public Component {
public:
    // Setting a clip stops the one that plays.
    const AudioClipPtr& Clip() const { return _settings.Clip; }
    void SetClip(AudioClipPtr clip);

    // These four also change the clip that plays.
    const AudioMixerGroupPtr& OutputGroup() const { return _settings.Group; }
    void SetOutputGroup(AudioMixerGroupPtr group);
    float Volume() const { return _settings.Volume; }
    void SetVolume(float volume);
    float Pitch() const { return _settings.Pitch; }
    void SetPitch(float pitch);
    bool Loop() const { return _settings.Loop; }
    void SetLoop(bool loop);

    // The place in the clip, in seconds or in samples. On a source that is idle, where the next `Play` starts.
    float Time() const;
    void SetTime(float seconds);
    void SetTimeSamples(int samples);

    // Starts over if it plays already. Nothing happens without a clip or on an object that is off.
    void Play();
    void Stop();

    // False while the listener is paused.
    bool IsPlaying() const;

    std::string Describe() const override;

protected:
    void OnDisable() override { Stop(); }

private:
    template <class Value>
    void Set(Value Voice::*field, Value value);

    Voice _settings;
    Transient<AudioOutput::VoiceId> _voice;
};

} // namespace qv::platform
