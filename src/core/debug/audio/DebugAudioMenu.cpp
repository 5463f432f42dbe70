/*
 * Fills the list and the master sliders from the audio manager, then passes slider moves back to
 * it. The list gets one row for each entry of the sound table, carrying only its name.
 */
#include "core/debug/audio/DebugAudioMenu.h"

#include "core/audio/AudioManager.h"
#include "core/debug/audio/PercentSlider.h"
#include "core/managers/Managers.h"

#include <utility>

namespace qv {

void DebugAudioMenu::Open() {
    Container->SetActive(true);
    Initialize();
}

void DebugAudioMenu::Initialize() {
    // Later openings keep the rows, and the master volumes are not read again.
    if (std::exchange(_isInitialized, true))
        return;
    const AudioManager& audio = *Managers::Instance()->Audio();
    std::vector<DebugAudioMenuItemData> rows;
    // Without a table the list is empty, but the sliders are still set.
    if (const AudioInfoContainer* table = audio.SoundsPlayer->SoundsContainer)
        for (const AudioClipInfo& entry : table->clips)
            rows.push_back({entry.name});
    JoinPanel->ReloadData(std::move(rows));
    PercentSlider::Show(*MusicSlider, *MusicVolumeLabel, audio.MusicVolume());
    PercentSlider::Show(*SoundSlider, *SoundVolumeLabel, audio.SoundsVolume());
}

void DebugAudioMenu::OnMusicSliderValueChanged() {
    Managers::Instance()->Audio()->SetMusicVolume(PercentSlider::Read(*MusicSlider, *MusicVolumeLabel));
}

void DebugAudioMenu::OnSoundSliderValueChanged() {
    Managers::Instance()->Audio()->SetSoundsVolume(PercentSlider::Read(*SoundSlider, *SoundVolumeLabel));
}

} // namespace qv
