#pragma once

#include "core/selection/picker/EnumPickerItem.h"

#include <functional>
#include <span>
#include <string_view>

namespace qv {

class FromCellPopupAnim;

// A popup with a radio row per entry. Several controls may share one.
class EnumPicker : public platform::Component {
public:
    platform::Ref<platform::Text> Title;
    platform::Ref<qv::FromCellPopupAnim> FromCellPopupAnim;
    std::vector<platform::Ref<EnumPickerItem>> Items;

    // Fills the rows and shows the popup. Entries beyond the last row are left out.
    void SetData(std::string_view titleTerm, const platform::RectTransform& sourceRect, int currentValue,
                 std::span<const EnumPickerData::EnumPickerDataItem> data, std::function<void(int)> callback);

    // Reports the chosen row, or 0 when there is none. It does not close the popup.
    void OnClickOk();
    void HideImmediately();

private:
    platform::Transient<std::function<void(int)>> _callback;
};

} // namespace qv
