#pragma once

#include "core/selection/SimpleIOSToggle.h"
#include "platform/scene/GameObject.h"

namespace qv {

// The chat and gift switches of the settings. In the menu a change goes to the back end and shows once accepted; at
// the table it goes to the running game and shows at once. Turning gifts off asks first.
class GameChatSetSettings : public platform::Component {
public:
    // Any of these may be absent.
    platform::Ref<SimpleIOSToggle> GameChatToggle;
    platform::Ref<SimpleIOSToggle> VirtualGiftsToggle;
    platform::Ref<platform::GameObject> MainBackground;
    platform::Ref<platform::GameObject> MainContent;
    platform::Ref<platform::GameObject> WarningContent;

    // Told when a gift change was taken (by the back end, or at the table at once), after it is stored and shown.
    std::function<void()> GiftsChanged;

    // How long a change at the table holds the switch.
    static constexpr float TableDelay = 0.5f;

    void ClickSwitchAllowGameChat();
    void ClickSwitchAllowVirtualGifts();
    void SetValue(bool newValue);
    void ShowMainContent();
    void ShowWarningContent();
    void BusyChatOff() { _isBusyChat = false; }
    void BusyGiftsOff() { _isBusyGifts = false; }
    bool IsBusyGifts() const { return _isBusyGifts; }

    void UpdateState();

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;
    void OnEnable() override;
    void OnDisable() override { CancelInvoke(); }

private:
    bool _isBusyChat = false;
    bool _isBusyGifts = false;
};

} // namespace qv
