#pragma once

#include "core/popups/PopupArgs.h"
#include "core/selection/SimpleIOSToggle.h"
#include "platform/scene/Component.h"

namespace qv {

// Whether other users may send the user virtual gifts; switching off asks first. At the card table the value goes
// through the game connection and the switch is free again after `TableDelay`.
class VirtualGiftsSettings : public platform::Component {
public:
    static constexpr float TableDelay = 0.5f;

    platform::Ref<SimpleIOSToggle> VirtualGiftsToggle;
    platform::Ref<platform::GameObject> MainContent, WarningContent;

    void Show(const PopupArgsPtr&) { ShowMainContent(); }
    void ShowMainContent();
    void ShowWarningContent();
    void ClickSwitchAllowVirtualGifts();
    void ClickDisableVirtualGifts() { SetValue(false); }
    void SetValue(bool value);
    void BusyGiftsOff() { _isBusyGifts = false; }
    bool IsBusy() const { return _isBusyGifts; }

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;

private:
    // Stores the value and shows it.
    void Apply(bool value);

    bool _isBusyGifts = false;
};

} // namespace qv
