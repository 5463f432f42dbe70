/*
 * Flips the audio manager's switches and redraws the picture from the manager's state. It keeps no
 * copy of that state, so each redraw shows the current one.
 */
#include "core/audio/SoundsOnOff.h"

#include "core/audio/AudioManager.h"
#include "core/managers/Managers.h"

namespace qv {

void SoundsOnOff::SwitchMusic() {
    AudioManager& audio = *Managers::Instance()->Audio();
    audio.SetMusicEnabled(!audio.MusicEnabled());
    UpdateImage();
}

void SoundsOnOff::SwitchSounds() {
    AudioManager& audio = *Managers::Instance()->Audio();
    audio.SetSoundsEnabled(!audio.SoundsEnabled());
    UpdateImage();
}

void SoundsOnOff::UpdateImage() {
    // The image is optional; the switches work without it.
    if (image)
        image->SetSprite(Managers::Instance()->Audio()->MusicEnabled() ? soundOn : soundOff);
}

void SoundsOnOff::DeclareMethods(platform::MethodTable& methods) const {
    methods.Add("OnEnabled", &SoundsOnOff::OnEnabled);
}

} // namespace qv
