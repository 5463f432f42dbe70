/*
 * Gives the client one entry point for sound, and passes calls on to a player for effects and one
 * for music. OnInit creates both players as child objects, each with its own table, and a delayed
 * call then ties the music to scene changes. The setters write the stored preference, keep a copy
 * here and inform the player. Muting is a separate state that touches neither the preference nor
 * the copy of the volume.
 */
#include "core/audio/AudioManager.h"

#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"

namespace qv {

using namespace platform;

namespace {

constexpr int SourceCount = 10;
constexpr float MusicStartDelay = 1;

// Needs the Managers instance and its preferences, so the setters can be called only once both
// exist.
UserPreferenceManager& Preferences() {
    return *Managers::Instance()->Preferences();
}

// The table becomes a child of the player's object. Null when no template has that name.
AudioInfoContainer* CreateTable(const std::string& templateName, std::string name, const Component& player) {
    GameObject* table = Service<Templates>().Instantiate(templateName, &player.GetGameObject());
    if (!table) {
        Log::Error("There is no sound table named '" + templateName + "'");
        return nullptr;
    }
    table->SetName(std::move(name));
    return table->GetComponent<AudioInfoContainer>();
}

} // namespace

void AudioManager::OnInit(const ManagerArgs& managerArgs) {
    // A reference cast: arguments of another type throw std::bad_cast.
    const auto& args = dynamic_cast<const AudioManagerArgs&>(managerArgs);
    const auto& mixer = Service<AudioMixer>();

    _soundEnabled = args.SoundsEnabled;
    _soundVolume = args.SoundsVolume;
    SoundsPlayer = GameObject::Create("Sounds Player", &GetGameObject()).AddComponent<AudioPlayer>();
    // The table is set before Init, so the player never starts without having been given one.
    SoundsPlayer->SoundsContainer =
        CreateTable(args.SoundsAudioContainerTemplate, "Audio Container Sounds", *SoundsPlayer);
    SoundsPlayer->Init(SourceCount, mixer.FindGroup(args.SoundsGroup), _soundVolume, _soundEnabled);

    _musicEnabled = args.MusicEnabled;
    _musicVolume = args.MusicVolume;
    MusicPlayer = GameObject::Create("Music Player", &GetGameObject()).AddComponent<AudioMusicPlayer>();
    MusicPlayer->MusicContainer = CreateTable(args.MusicAudioContainerTemplate, "Audio Container Music", *MusicPlayer);
    MusicPlayer->Init(mixer.FindGroup(args.MusicGroup), _musicVolume, _musicEnabled);

    Invoke("SetLoadSceneEvents", MusicStartDelay);
}

void AudioManager::DeclareMethods(MethodTable& methods) const {
    methods.Add("SetLoadSceneEvents", &AudioManager::SetLoadSceneEvents);
}

void AudioManager::SetLoadSceneEvents() {
    auto& scenes = Service<SceneManager>();
    // The current scene was loaded before the subscription below exists, so it is reported by
    // hand. That also covers a scene change during the delay.
    MusicPlayer->LevelWasLoaded(scenes.CurrentName());
    scenes.SceneLoaded.Subscribe(MusicPlayer.Get(), &AudioMusicPlayer::LevelWasLoaded);
}

void AudioManager::PlaySound(std::string_view name, float volume, float playbackPosition) {
    if (_soundEnabled && SoundsPlayer)
        SoundsPlayer->Play(name, volume, playbackPosition);
}

void AudioManager::StopSound(std::string_view name) {
    // Does not ask whether sounds are enabled, unlike PlaySound.
    if (SoundsPlayer)
        SoundsPlayer->Stop(name);
}

void AudioManager::StopSound() {
    if (SoundsPlayer)
        SoundsPlayer->Stop();
}

void AudioManager::SetSoundsEnabled(bool enabled) {
    Preferences().SetSoundsEnabled(enabled);
    _soundEnabled = enabled;
    if (SoundsPlayer)
        SoundsPlayer->SetSoundsEnabled(enabled);
}

void AudioManager::SetMusicEnabled(bool enabled) {
    Preferences().SetMusicEnabled(enabled);
    _musicEnabled = enabled;
    if (MusicPlayer)
        MusicPlayer->SetMusicEnabled(enabled);
}

void AudioManager::SetSoundsVolume(float volume) {
    // exchange stores the new volume and returns the old one; an unchanged volume is neither
    // written to the preferences nor sent to the player.
    if (std::exchange(_soundVolume, volume) == volume)
        return;
    Preferences().SetSoundVolume(volume);
    if (SoundsPlayer)
        SoundsPlayer->SetVolume(volume);
}

void AudioManager::SetMusicVolume(float volume) {
    if (std::exchange(_musicVolume, volume) == volume)
        return;
    Preferences().SetMusicVolume(volume);
    // While muted, the new volume is only remembered, and SetMusicMuted applies it later.
    if (MusicPlayer && !_musicMuted)
        MusicPlayer->SetVolume(volume);
}

void AudioManager::SetMusicMuted(bool muted) {
    if (std::exchange(_musicMuted, muted) == muted)
        return;
    // With a volume of 0.8, muting sends 0. If the volume is set to 0.5 meanwhile, unmuting sends
    // 0.5.
    if (MusicPlayer)
        MusicPlayer->SetVolume(muted ? 0 : _musicVolume);
}

} // namespace qv
