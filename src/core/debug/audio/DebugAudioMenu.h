#pragma once

#include "core/debug/audio/DebugAudioMenuPanel.h"
#include "platform/scene/GameObject.h"

namespace qv {

// A developer's panel for tuning the volume of each sound, and the two master volumes, while the client runs.
class DebugAudioMenu : public platform::Component {
public:
    platform::Ref<platform::GameObject> Container;
    platform::Ref<DebugAudioMenuPanel> JoinPanel;

    // In percent.
    platform::Ref<platform::Slider> MusicSlider;
    platform::Ref<platform::Slider> SoundSlider;
    platform::Ref<platform::Text> MusicVolumeLabel;
    platform::Ref<platform::Text> SoundVolumeLabel;

    void Open();
    void Hide() { Container->SetActive(false); }

    // Fills the panel; once. The first opening does it too.
    void Initialize();

    void OnMusicSliderValueChanged();
    void OnSoundSliderValueChanged();

private:
    bool _isInitialized = false;
};

} // namespace qv
