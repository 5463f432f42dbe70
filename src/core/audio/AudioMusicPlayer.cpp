/*
 * Plays one main track that follows the scene, and jingles that interrupt it. StartTrack begins
 * every track and lists it in _tracks, while _currentTrack points to the main one. When a main
 * track ends by itself, OnMainTrackEnded starts the scene's clip again; tracks that are stopped on
 * purpose are unsubscribed first, so they start no successor. _heldBack remembers that music was
 * wanted while it was disabled, so that enabling it can resume.
 */
#include "core/audio/AudioMusicPlayer.h"

#include "core/audio/MixerVolume.h"
#include "core/scenes/SceneNames.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Clock.h"

namespace qv {

using namespace platform;

namespace {

constexpr int SilentSceneCount = 2;
constexpr float CrossFadeSeconds = 1;
constexpr float FadeBeforeJingleSeconds = 0.3f;
constexpr float PauseAfterJingleSeconds = 1;
constexpr float FadeAfterJingleSeconds = 3;
constexpr std::string_view AfterJingleCall = "FadeInMenuClipAfterJingle";

// The track is checked on each frame because it can be destroyed during the fade. With a duration
// of 1 and frames of 0.4 seconds the steps are 0.4, 0.8 and 1, as the clamp makes the last one
// land on `to`. A duration of 0 leaves the volume untouched.
Routine Fade(Ref<SoundTrack> track, float from, float to, float duration) {
    for (float time = 0; track && time < duration;) {
        time += Service<Clock>().DeltaTime();
        track->SetVolume(Lerp(from, to, Clamp01(time / duration)));
        co_await WaitForFrames();
    }
}

// Compares the clip's own name, so a table entry matches only if it is named like its clip.
bool Plays(const SoundTrack& track, const std::string& clipName) {
    const AudioSource* source = track.AudioSrc();
    return source && source->Clip() && source->Clip()->Name == clipName;
}

} // namespace

void AudioMusicPlayer::Init(AudioMixerGroupPtr group, float volume, bool enabled) {
    _mixerGroup = std::move(group);
    _musicEnabled = enabled;
    _volumeInit = volume;
    Invoke("SetVolume", InitialVolumeDelay);
}

void AudioMusicPlayer::SetVolume(float volume) {
    _volumeInit = volume;
    SetMixerVolume(MusicVolumeParameter, volume);
}

void AudioMusicPlayer::SetMusicEnabled(bool enabled) {
    if (std::exchange(_musicEnabled, enabled) == enabled)
        return;
    if (enabled) {
        // Nothing starts unless music was held back, so enabling it in a scene that has been
        // silent so far keeps the silence.
        if (std::exchange(_heldBack, false))
            RunMainTrack(SceneClip(), 0);
        return;
    }
    std::erase(_tracks, nullptr);
    // Worked out before the lines below clear the tracks and the pending call. A pause after a
    // jingle counts as music too.
    _heldBack = !_tracks.empty() || IsInvoking(AfterJingleCall);
    CancelInvoke(AfterJingleCall);
    // Comes before the loop, so that the main track is unsubscribed when it is destroyed.
    DestroyMainTrack();
    for (SoundTrack* track : std::exchange(_tracks, {}))
        track->DestroyTrack();
}

void AudioMusicPlayer::LevelWasLoaded(const std::string& levelName) {
    // The scenes with build index 0 and 1 start no music of their own, but music already running
    // or held back is still handled.
    if (Service<SceneManager>().CurrentBuildIndex() < SilentSceneCount && !_currentTrack && !_heldBack)
        return;
    // A menu clip still due after a jingle would compete with the clip chosen here.
    CancelInvoke(AfterJingleCall);
    if (!MusicContainer)
        return;
    UpdateIsMenuSceneVar(levelName);
    // The same clip plays on across the scene change without a break.
    if (_currentTrack && Plays(*_currentTrack, SceneClip()))
        return;
    // With nothing to fade out, the new track starts at its full volume.
    const float fade = _currentTrack ? CrossFadeSeconds : 0;
    // Must come before RunMainTrack, which would cut the old track off instead of letting it fade.
    StopMainTrack(fade);
    RunMainTrack(SceneClip(), fade);
}

void AudioMusicPlayer::UpdateIsMenuSceneVar(const std::string& levelName) {
    _isMenuScene = levelName != SceneNames::GamePlay;
}

void AudioMusicPlayer::RunMainTrack(const std::string& clipName, float duration) {
    DestroyMainTrack();
    _currentTrack = StartTrack(clipName);
    if (!_currentTrack)
        return;
    _currentTrack->destroy_action.Subscribe(this, &AudioMusicPlayer::OnMainTrackEnded);
    // Otherwise the track would go away with the scene it was started in.
    _currentTrack->GetGameObject().KeepAcrossScenes();
    if (duration > 0)
        StartRoutine(FadeIn(_currentTrack, _currentTrack->volume(), duration));
}

void AudioMusicPlayer::StopMainTrack(float duration) {
    // The track is released at once and fades on its own, so a new main track can start meanwhile.
    if (SoundTrack* track = ReleaseMainTrack())
        StartRoutine(FadeOut(track, duration));
}

void AudioMusicPlayer::DestroyMainTrack() {
    if (SoundTrack* track = ReleaseMainTrack())
        track->DestroyTrack();
}

SoundTrack* AudioMusicPlayer::ReleaseMainTrack() {
    SoundTrack* track = std::exchange(_currentTrack, nullptr);
    if (track)
        track->destroy_action.Unsubscribe(this);
    return track;
}

void AudioMusicPlayer::RunJingle(const std::string& name) {
    StopMainTrack(FadeBeforeJingleSeconds);
    // After a jingle the menu clip follows, whichever scene is loaded.
    _isMenuScene = true;
    if (SoundTrack* jingle = StartTrack(name))
        jingle->destroy_action.Subscribe(this, &AudioMusicPlayer::OnJingleEnded);
    else if (_musicEnabled)
        Invoke(AfterJingleCall, PauseAfterJingleSeconds);
}

void AudioMusicPlayer::FadeInMenuClipAfterJingle() {
    // A main track started during the pause is left alone.
    if (!_currentTrack)
        RunMainTrack(_menuClip, FadeAfterJingleSeconds);
}

SoundTrack* AudioMusicPlayer::StartTrack(const std::string& name) {
    // Set on each start, so a successful one also clears an older note.
    _heldBack = !_musicEnabled;
    if (_heldBack || !MusicContainer)
        return nullptr;
    const AudioClipInfo& info = MusicContainer->GetAudioClipInfo(name);
    // Music uses the first clip of an entry only.
    if (info.clips.empty() || !info.clips.front()) {
        Log::Error("The music entry '" + name + "' has no clip");
        return nullptr;
    }
    // Tracks destroyed since the last start leave null references behind, which are dropped here.
    std::erase(_tracks, nullptr);
    return _tracks.emplace_back(SoundTrack::PlaySound(info.clips.front(), info.volume, /*pitch*/ 1, /*loop_time*/ 0,
                                                      /*delay_time*/ 0, _mixerGroup));
}

void AudioMusicPlayer::OnMainTrackEnded(SoundTrack&, bool atEndOfSound, float) {
    if (atEndOfSound)
        RunMainTrack(SceneClip(), 0);
}

void AudioMusicPlayer::OnJingleEnded(SoundTrack&, bool atEndOfSound, float) {
    // A jingle that was cut short brings no menu clip.
    if (!atEndOfSound)
        return;
    // Ends a main track that a scene change may have started while the jingle played.
    DestroyMainTrack();
    Invoke(AfterJingleCall, PauseAfterJingleSeconds);
}

Routine AudioMusicPlayer::FadeOut(Ref<SoundTrack> track, float duration) {
    co_await Fade(track, track->volume(), 0, duration);
    // The track may have gone during the fade.
    if (track)
        track->DestroyTrack();
}

Routine AudioMusicPlayer::FadeIn(Ref<SoundTrack> track, float targetVolume, float duration) {
    return Fade(track, 0, targetVolume, duration);
}

void AudioMusicPlayer::DeclareMethods(MethodTable& methods) const {
    // Invoke finds methods by these names, so they must match the names passed to it.
    methods.Add("SetVolume", &AudioMusicPlayer::SetVolume);
    methods.Add(std::string(AfterJingleCall), &AudioMusicPlayer::FadeInMenuClipAfterJingle);
}

} // namespace qv
