#pragma once

#include "core/selection/picker/EnumPickerData.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/controls/Toggle.h"

#include <vector>

namespace qv {

// One row of an `EnumPicker`.
class EnumPickerItem : public platform::Component {
public:
    platform::Ref<platform::Toggle> Toggle;
    platform::Ref<platform::Image> ToggleImage;

    // Indexed by content type. Those for players and for coin bets are shown as they were built.
    std::vector<platform::Ref<platform::GameObject>> Contents;
    platform::Ref<platform::Text> Value0; // Coins.
    platform::Ref<platform::Text> Value1; // Chips.
    platform::Ref<platform::Text> Value3; // Text.

    bool IsOn() const { return Toggle->IsOn(); }
    void SetIsOn(bool on) { Toggle->SetIsOn(on); }

    void SetData(const EnumPickerData::EnumPickerDataItem& entry);

private:
    platform::Text* ValueText(EnumPickerData::PickerContentType type) const;
};

} // namespace qv
