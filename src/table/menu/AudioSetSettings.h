#pragma once

#include "core/selection/SimpleIOSToggle.h"
#include "platform/ui/controls/Slider.h"

namespace qv {

// The sound and music row of the settings: on/off switches and volume sliders, any of which may be absent.
class AudioSetSettings : public platform::Component {
public:
    platform::Ref<platform::Slider> MusicSlider;
    platform::Ref<platform::Slider> SoundSlider;
    platform::Ref<SimpleIOSToggle> MusicToggle;
    platform::Ref<SimpleIOSToggle> SoundToggle;

    // Wired to the sliders' changes.
    void SetMusicVolume();
    void SetSoundVolume();
    // Wired to the switches.
    void SwitchMusic();
    void SwitchSound();

protected:
    // The controls show the audio's current state.
    void OnEnable() override;
};

} // namespace qv
