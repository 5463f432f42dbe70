/*
 * Turns an entry into a row: shows the content that fits its type, dims and locks it if disabled,
 * and writes its label.
 */
#include "core/selection/picker/EnumPickerItem.h"

namespace qv {

using namespace platform;

namespace {

constexpr float DisabledAlpha = 0.5f;

} // namespace

void EnumPickerItem::SetData(const EnumPickerData::EnumPickerDataItem& entry) {
    // An entry of type `Text`, which is 3, leaves only `Contents[3]` on.
    for (int i = 0; i < std::ssize(Contents); ++i)
        if (Contents[i])
            Contents[i]->SetActive(i == static_cast<int>(entry.ContentType));
    Toggle->SetInteractable(!entry.Disabled);
    ToggleImage->SetAlpha(entry.Disabled ? DisabledAlpha : 1);
    // Players and coin bets have no text here, so nothing is written for them.
    if (Text* value = ValueText(entry.ContentType))
        value->SetText(entry.Label());
}

Text* EnumPickerItem::ValueText(EnumPickerData::PickerContentType type) const {
    switch (type) {
    case EnumPickerData::PickerContentType::Coins:
        return Value0;
    case EnumPickerData::PickerContentType::Chips:
        return Value1;
    case EnumPickerData::PickerContentType::Text:
        return Value3;
    default:
        return nullptr;
    }
}

} // namespace qv
