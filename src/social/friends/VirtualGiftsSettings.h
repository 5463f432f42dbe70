#pragma once

#include "core/popups/PopupArgs.h"
#include "core/selection/SimpleIOSToggle.h"
#include "platform/scene/Component.h"
#include "table/menu/GameChatSetSettings.h"

namespace qv {

// Whether other users may send the user virtual gifts; switching off asks first. The switching is the settings'
// gift row (`GameChatSetSettings`) on the same object: at the card table the value goes through the game connection
// and the switch is free again after `TableDelay`; elsewhere through the back end.
class VirtualGiftsSettings : public platform::Component {
public:
    static constexpr float TableDelay = GameChatSetSettings::TableDelay;

    platform::Ref<SimpleIOSToggle> VirtualGiftsToggle;
    platform::Ref<platform::GameObject> MainContent, WarningContent;

    void Show(const PopupArgsPtr&) { ShowMainContent(); }
    void ShowMainContent();
    void ShowWarningContent();
    void ClickSwitchAllowVirtualGifts();
    void ClickDisableVirtualGifts() { SetValue(false); }
    void SetValue(bool value);
    void BusyGiftsOff();
    bool IsBusy() const;

private:
    // The gift row, wired to this page's toggle and contents on first use.
    GameChatSetSettings& Row();
};

} // namespace qv
