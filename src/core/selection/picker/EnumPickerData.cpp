/*
 * Holds the chosen index and shows that entry's label. `Pick` lends the entries to the picker,
 * whose answer returns through `SetValue`.
 */
#include "core/selection/picker/EnumPickerData.h"

#include "core/selection/picker/EnumPicker.h"
#include "core/text/NumberExteneded.h"
#include "platform/text/Localization.h"

#include <utility>

namespace qv {

using namespace platform;

std::string EnumPickerData::EnumPickerDataItem::Label() const {
    if (ContentType == PickerContentType::Text)
        return Localize ? Translate(Text) : Text;
    // 2 and 4 read "2 – 4", while 2 and 0 read "2".
    if (ContentType == PickerContentType::Players)
        return IntValue2 != 0 ? Format("{0} – {1}", IntValue, IntValue2) : std::to_string(IntValue);
    return NumberExteneded::ToShortString(IntValue);
}

void EnumPickerData::SetValue(int index) {
    // Stores the new index and compares the old one with it, so choosing the same entry again
    // raises nothing.
    const bool changed = std::exchange(_value, index) != index;
    UpdateCurrentValue();
    if (changed)
        RiseValueChanged(index);
}

void EnumPickerData::Pick() {
    // The picker keeps this callback, so it checks that the control still exists.
    EnumPicker->SetData(TitleTerm, *AnimationSourceRect, _value, Items, [self = Ref(this)](int index) {
        if (self)
            self->SetValue(index);
    });
}

void EnumPickerData::HideImmediately() {
    EnumPicker->HideImmediately();
}

void EnumPickerData::UpdateCurrentValue() {
    if (_value >= 0 && _value < std::ssize(Items))
        CurrentValue->SetText(Items[_value].Label());
}

void EnumPickerData::Start() {
    // Labels are translated when they are written, so a change of language has to write them
    // again.
    Service<Localization>().LanguageChanged.Subscribe(this, &EnumPickerData::UpdateCurrentValue);
}

} // namespace qv
