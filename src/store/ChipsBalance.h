#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace qv {

// A plain balance label: the stored amount when it becomes active, then the visible announcements only.
template <bool Chips>
class CurrencyBalance : public platform::Component {
public:
    platform::Ref<platform::Text> ValueText;

    void Changed(int value, bool visible) {
        if (visible && ValueText)
            ValueText->SetText(std::to_string(value));
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class ChipsBalance : public CurrencyBalance<true> {
public:
    void ChipsChanged(int value, bool visible) { Changed(value, visible); }
};

class GemsBalance : public CurrencyBalance<false> {
public:
    void GemsChanged(int value, bool updateVisible) { Changed(value, updateVisible); }
};

} // namespace qv
