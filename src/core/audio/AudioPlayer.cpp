/*
 * Plays named sounds by drawing one clip from the entry and giving it to the next source of a ring
 * that Init builds. Play moves around the ring, while the Stop forms and the solo test search all
 * of it. The master volume goes to the mixer, so a source's own volume holds only the play's
 * volume times the entry's.
 */
#include "core/audio/AudioPlayer.h"

#include "core/audio/MixerVolume.h"
#include "platform/base/Random.h"
#include "platform/scene/GameObject.h"

namespace qv {

using namespace platform;

namespace {

bool HoldsClip(const AudioSource& source, std::string_view clipName) {
    return source.Clip() && source.Clip()->Name == clipName;
}

void Silence(AudioSource& source) {
    source.Stop();
    source.SetLoop(false);
}

} // namespace

void AudioPlayer::Init(int sourcesCount, AudioMixerGroupPtr group, float volume, bool enabled) {
    for (int i = 0; i < sourcesCount; ++i) {
        auto& source = GameObject::Create("Audio Source", &GetGameObject()).AddComponent<AudioSource>();
        source.SetOutputGroup(group);
        _audioSources.emplace_back(source);
    }
    _soundsEnabled = enabled;
    _volumeInit = volume;
    // Called by name, so this must match the name that DeclareMethods adds.
    Invoke("SetVolume", InitialVolumeDelay);
}

void AudioPlayer::Play(std::string_view name, float volume, float playbackPosition) {
    if (_audioSources.empty() || !SoundsContainer || !_soundsEnabled)
        return;
    const AudioClipInfo& info = SoundsContainer->GetAudioClipInfo(name);
    if (info.clips.empty())
        return;
    const AudioClipPtr& clip = info.clips[Random::Range(0, static_cast<int>(info.clips.size()))];
    // The solo test uses the drawn clip, not the entry, so two different clips of one solo entry
    // may sound together.
    if (!clip || (info.solo && !MakeWayForSolo(*clip, info.priority)))
        return;

    // A dropped play returns before this point and uses up no turn. With three sources, the plays
    // take 0, 1, 2 and 0 again.
    AudioSource& source = *_audioSources[_currentSource];
    source.SetClip(clip);
    source.SetVolume((volume >= 0 ? volume : 1) * info.volume);
    source.SetLoop(info.loop);
    source.SetTime(playbackPosition);
    source.Play();
    _currentSource = (_currentSource + 1) % _audioSources.size();
}

bool AudioPlayer::MakeWayForSolo(const AudioClip& clip, bool priority) {
    for (AudioSource* source : _audioSources) {
        // Nothing here clears a source's clip after it ends, so the name alone would also match
        // silent sources.
        if (!source->IsPlaying() || !HoldsClip(*source, clip.Name))
            continue;
        if (!priority)
            return false;
        source->Stop();
    }
    return true;
}

void AudioPlayer::Stop(std::string_view clipName) {
    for (AudioSource* source : _audioSources)
        if (source && HoldsClip(*source, clipName))
            Silence(*source);
}

void AudioPlayer::Stop() {
    for (AudioSource* source : _audioSources)
        if (source)
            Silence(*source);
}

void AudioPlayer::SetVolume(float volume) {
    _volumeInit = volume;
    SetMixerVolume(SoundVolumeParameter, volume);
}

void AudioPlayer::SetSoundsEnabled(bool enabled) {
    // The flag is tested only when a play begins, so sounds that already run, loops above all,
    // must be stopped here.
    if (!enabled)
        Stop();
    _soundsEnabled = enabled;
}

void AudioPlayer::DeclareMethods(MethodTable& methods) const {
    methods.Add("SetVolume", &AudioPlayer::SetVolume);
}

} // namespace qv
