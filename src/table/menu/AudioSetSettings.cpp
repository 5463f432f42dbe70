/*
 * Links the audio controls to the `AudioManager`, which holds the real state: enabling copies its
 * values into the controls, and the handlers write changes back.
 */
#include "table/menu/AudioSetSettings.h"

#include "core/audio/AudioManager.h"
#include "core/managers/Managers.h"

namespace qv {

void AudioSetSettings::OnEnable() {
    const AudioManager* audio = Managers::Instance()->Audio();
    // Set without notifying, because the slider's change is wired to `SetMusicVolume`, which would
    // write the value straight back.
    if (MusicSlider)
        MusicSlider->SetValueWithoutNotify(audio->MusicVolume());
    if (SoundSlider)
        SoundSlider->SetValueWithoutNotify(audio->SoundsVolume());
    if (MusicToggle)
        MusicToggle->SetIsOn(audio->MusicEnabled());
    if (SoundToggle)
        SoundToggle->SetIsOn(audio->SoundsEnabled());
}

void AudioSetSettings::SetMusicVolume() {
    if (MusicSlider)
        Managers::Instance()->Audio()->SetMusicVolume(MusicSlider->Value());
}

void AudioSetSettings::SetSoundVolume() {
    if (SoundSlider)
        Managers::Instance()->Audio()->SetSoundsVolume(SoundSlider->Value());
}

void AudioSetSettings::SwitchMusic() {
    AudioManager& audio = *Managers::Instance()->Audio();
    // Flips the manager's state, not the switch's, so it works without a switch too.
    audio.SetMusicEnabled(!audio.MusicEnabled());
    // Reads the state back, so the switch shows what the manager now holds.
    if (MusicToggle)
        MusicToggle->SetIsOn(audio.MusicEnabled());
}

void AudioSetSettings::SwitchSound() {
    AudioManager& audio = *Managers::Instance()->Audio();
    audio.SetSoundsEnabled(!audio.SoundsEnabled());
    if (SoundToggle)
        SoundToggle->SetIsOn(audio.SoundsEnabled());
}

} // namespace qv
