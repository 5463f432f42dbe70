#pragma once

#include "core/audio/AudioInfoContainer.h"
#include "core/audio/SoundTrack.h"

namespace qv {

// Keeps the scene's music running, cross-fades it when the scene changes, and plays the jingles that end a game.
class AudioMusicPlayer : public platform::Component {
public:
    platform::Ref<AudioInfoContainer> MusicContainer;

    void Init(platform::AudioMixerGroupPtr group, float volume, bool enabled);

    // Of the whole group, from 0 to 1. Without an argument, the volume given last.
    void SetVolume(float volume);
    void SetVolume() { SetVolume(_volumeInit); }

    // Off ends every track and jingle and blocks new ones; on starts the scene's track.
    void SetMusicEnabled(bool enabled);

    // The first two scenes of the build start no music, but carry on what already plays.
    void LevelWasLoaded(const std::string& levelName);
    void UpdateIsMenuSceneVar(const std::string& levelName);

    // `duration` is the length of the fade. The main track outlives scene loads and restarts at its end.
    void RunMainTrack(const std::string& clipName, float duration);
    void StopMainTrack(float duration);
    void DestroyMainTrack();

    // The menu music follows a jingle that plays to its end.
    void RunWinJingle() { RunJingle(_winJingle); }
    void RunLooseJingle() { RunJingle(_looseJingle); }
    void FadeInMenuClipAfterJingle();

private:
    void DeclareMethods(platform::MethodTable& methods) const override;

    const std::string& SceneClip() const { return _isMenuScene ? _menuClip : _gamePlayClip; }
    void RunJingle(const std::string& name);

    // Forgets the main track, whose end then restarts nothing. Null when there is none.
    SoundTrack* ReleaseMainTrack();

    // Null while the music is off and, with a line in the log, when the entry has no clip.
    SoundTrack* StartTrack(const std::string& name);

    void OnMainTrackEnded(SoundTrack& track, bool atEndOfSound, float offset);
    void OnJingleEnded(SoundTrack& track, bool atEndOfSound, float offset);

    static platform::Routine FadeOut(platform::Ref<SoundTrack> track, float duration);
    static platform::Routine FadeIn(platform::Ref<SoundTrack> track, float targetVolume, float duration);

    std::string _menuClip = "main menu music";
    std::string _gamePlayClip = "game play music";
    std::string _winJingle = "win jingle";
    std::string _looseJingle = "loose jingle";

    platform::AudioMixerGroupPtr _mixerGroup;
    platform::Ref<SoundTrack> _currentTrack;
    std::vector<platform::Ref<SoundTrack>> _tracks; // Also the jingles and those that fade out.
    bool _musicEnabled = true;
    bool _heldBack = false; // Music would play now if it were switched on.
    bool _isMenuScene = false;
    float _volumeInit = 1;
};

} // namespace qv
