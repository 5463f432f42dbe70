#pragma once

#include "platform/base/Event.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace qv {

class EnumPicker;

// On a control that shows one of a few entries and lets the user choose another in an `EnumPicker`.
class EnumPickerData : public platform::Component {
public:
    enum class PickerContentType { Coins, Chips, Players, Text, CoinsBet };

    struct EnumPickerDataItem {
        PickerContentType ContentType = PickerContentType::Coins;
        int IntValue = 0;
        int IntValue2 = 0; // The upper end of a range of players; 0 for none.
        std::string Text;
        bool Localize = false; // `Text` is a term.
        bool Disabled = false;

        // The entry as a line of text in the current language.
        std::string Label() const;
    };

    // With the index of the entry, whenever it changes.
    platform::Event<int> OnValueChanged;

    std::string TitleTerm;
    std::vector<EnumPickerDataItem> Items;
    platform::Ref<platform::Text> CurrentValue;
    platform::Ref<qv::EnumPicker> EnumPicker;
    platform::Ref<platform::RectTransform> AnimationSourceRect;

    int Value() const { return _value; }
    void SetValue(int index);

    // Opens the picker.
    void Pick();
    void HideImmediately();

    void RiseValueChanged(int index) { OnValueChanged.Raise(index); }

    // Keeps the text when the value names no entry.
    void UpdateCurrentValue();

private:
    void Start() override;

    int _value = 0;
};

} // namespace qv
