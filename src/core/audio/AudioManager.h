#pragma once

#include "core/audio/AudioMusicPlayer.h"
#include "core/audio/AudioPlayer.h"
#include "core/managers/Manager.h"

#include <string>
#include <string_view>

namespace qv {

struct AudioManagerArgs : ManagerArgs {
    bool SoundsEnabled = true;
    bool MusicEnabled = true;
    float SoundsVolume = 1;
    float MusicVolume = 1;

    // Names of mixer groups and of object templates.
    std::string SoundsGroup;
    std::string MusicGroup;
    std::string SoundsAudioContainerTemplate;
    std::string MusicAudioContainerTemplate;
};

// All sound of the client: `Managers::Instance()->Audio()->PlaySound("click")`.
class AudioManager : public Manager {
public:
    static constexpr std::string_view ClickSound = "click";

    // Null before `Init`.
    platform::Ref<AudioPlayer> SoundsPlayer;
    platform::Ref<AudioMusicPlayer> MusicPlayer;

    AudioManager() : Manager("Audio Manager Init") {}

    // `volume` multiplies the entry's own; a negative one counts as 1. An empty or unknown name plays nothing.
    void PlaySound(std::string_view name, float volume = -1, float playbackPosition = 0);
    void StopSound(std::string_view name);
    void StopSound();

    // The setters also write the stored preferences. Volumes are from 0 to 1.
    bool SoundsEnabled() const { return _soundEnabled; }
    void SetSoundsEnabled(bool enabled);
    bool MusicEnabled() const { return _musicEnabled; }
    void SetMusicEnabled(bool enabled);
    float SoundsVolume() const { return _soundVolume; }
    void SetSoundsVolume(float volume);
    float MusicVolume() const { return _musicVolume; }
    void SetMusicVolume(float volume);
    // Silences the music mixer, as while a video plays, and gives it back the volume; the volume and its stored value
    // stay as they are.
    bool MusicMuted() const { return _musicMuted; }
    void SetMusicMuted(bool muted);

private:
    void OnInit(const ManagerArgs& args) override;
    void DeclareMethods(platform::MethodTable& methods) const override;

    // From then on the music follows the scene.
    void SetLoadSceneEvents();

    bool _musicEnabled = false;
    bool _soundEnabled = false;
    float _musicVolume = 0;
    float _soundVolume = 0;
    bool _musicMuted = false;
};

} // namespace qv
