/*
 * Ties one row to one entry of the sound table, which each call looks up again by codename.
 * SetData fills the label and the slider from the entry and must run before the other two methods,
 * which rely on its codename.
 */
#include "core/debug/audio/DebugAudioMenuItem.h"

#include "core/audio/AudioManager.h"
#include "core/debug/audio/PercentSlider.h"
#include "core/managers/Managers.h"

namespace qv {

namespace {

AudioInfoContainer& SoundTable() {
    return *Managers::Instance()->Audio()->SoundsPlayer->SoundsContainer;
}

} // namespace

void DebugAudioMenuItem::SetData(DebugAudioMenuItemData data) {
    _data = std::move(data);
    const AudioClipInfo& entry = SoundTable().GetAudioClipInfo(_data.Codename);
    CodenameLabel->SetText(entry.name);
    PercentSlider::Show(*VolumeSlider, *VolumeLabel, entry.volume);
}

void DebugAudioMenuItem::OnSliderValueChanged() {
    AudioClipInfo entry = SoundTable().GetAudioClipInfo(_data.Codename);
    // The entry is a copy, so its other fields go back unchanged; 35 on the slider is stored as
    // 0.35.
    entry.volume = PercentSlider::Read(*VolumeSlider, *VolumeLabel);
    SoundTable().SetAudioClipInfo(std::move(entry));
}

void DebugAudioMenuItem::Play() {
    Managers::Instance()->Audio()->PlaySound(_data.Codename);
}

} // namespace qv
