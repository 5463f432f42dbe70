#pragma once

#include "core/audio/AudioInfoContainer.h"
#include "platform/audio/AudioSource.h"

namespace qv {

// Plays short named sounds on a ring of sources, each in turn, whether or not it is still busy.
class AudioPlayer : public platform::Component {
public:
    platform::Ref<AudioInfoContainer> SoundsContainer;

    void Init(int sourcesCount, platform::AudioMixerGroupPtr group, float volume, bool enabled);

    // `volume` multiplies the entry's own; a negative one counts as 1. An unknown name plays nothing.
    void Play(std::string_view name, float volume, float playbackPosition);

    // By the clip's own name, not the entry's.
    void Stop(std::string_view clipName);
    void Stop();
    void LevelWasLoaded() { Stop(); }

    // Of the whole group, from 0 to 1. Without an argument, the volume given last.
    void SetVolume(float volume);
    void SetVolume() { SetVolume(_volumeInit); }

    bool SoundsEnabled() const { return _soundsEnabled; }
    void SetSoundsEnabled(bool enabled);

private:
    void DeclareMethods(platform::MethodTable& methods) const override;

    // False when the play must be dropped because the clip sounds already.
    bool MakeWayForSolo(const platform::AudioClip& clip, bool priority);

    std::vector<platform::Ref<platform::AudioSource>> _audioSources; // Empty before `Init`.
    std::size_t _currentSource = 0;
    bool _soundsEnabled = true;
    float _volumeInit = 1;
};

} // namespace qv
