#pragma once

#include "core/text/NumberExteneded.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/Slider.h"

// A volume from 0 to 1 on a slider that counts in percent, with a label that repeats the slider's value.
namespace qv::PercentSlider {

inline constexpr float Full = 100;

// Brings the label up to date and gives the volume.
inline float Read(const platform::Slider& slider, platform::Text& label) {
    label.SetText(NumberExteneded::ToDecimalString(slider.Value()));
    return slider.Value() / Full;
}

// Raises nothing, so that showing a volume never writes it back rounded.
inline void Show(platform::Slider& slider, platform::Text& label, float volume) {
    slider.SetValueWithoutNotify(volume * Full);
    Read(slider, label);
}

} // namespace qv::PercentSlider
