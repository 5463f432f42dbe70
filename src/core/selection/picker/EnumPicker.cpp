/*
 * Fills the rows from the caller's entries, opens the popup and reports the chosen row's index to
 * the callback of the latest `SetData`.
 */
#include "core/selection/picker/EnumPicker.h"

#include "core/popups/animations/FromCellPopupAnim.h"
#include "platform/text/Localization.h"

#include <algorithm>

namespace qv {

using namespace platform;

void EnumPicker::SetData(std::string_view titleTerm, const RectTransform& sourceRect, int currentValue,
                         std::span<const EnumPickerData::EnumPickerDataItem> data, std::function<void(int)> callback) {
    _callback = std::move(callback);
    Title->SetText(Translate(titleTerm));
    for (int i = 0; i < std::ssize(Items); ++i) {
        const bool used = i < std::ssize(data);
        Items[i]->GetGameObject().SetActive(used);
        if (used)
            Items[i]->SetData(data[i]);
        // Unused rows are turned off as well, so that `OnClickOk` does not find one left on from a
        // longer list.
        Items[i]->SetIsOn(used && i == currentValue);
    }
    FromCellPopupAnim->Show(sourceRect);
}

void EnumPicker::OnClickOk() {
    const auto chosen = std::ranges::find_if(Items, &EnumPickerItem::IsOn);
    // Calls a copy, so the callback may itself call `SetData` and replace the stored one.
    if (const auto callback = *_callback)
        callback(chosen == Items.end() ? 0 : static_cast<int>(chosen - Items.begin()));
}

void EnumPicker::HideImmediately() {
    FromCellPopupAnim->HideImmediately();
}

} // namespace qv
