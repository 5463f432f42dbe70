#pragma once

#include "core/debug/audio/DebugAudioMenuItemData.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/CellView.h"
#include "platform/ui/controls/Slider.h"

namespace qv {

// The row of one sound. Its volume is changed in memory only.
class DebugAudioMenuItem : public platform::CellView {
public:
    platform::Ref<platform::Text> CodenameLabel;
    platform::Ref<platform::Text> VolumeLabel;
    platform::Ref<platform::Slider> VolumeSlider;

    void SetData(DebugAudioMenuItemData data);
    void OnSliderValueChanged();
    void Play();

private:
    DebugAudioMenuItemData _data;
};

} // namespace qv
