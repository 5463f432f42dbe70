/*
 * Declares a tab that refreshes its content when the popup shows and when the tab opens, and a
 * component with a click handler for each of five switches. The handlers lead to Click with their
 * enum value, which also selects the toggle and the busy flag. Enabling the component loads the
 * toggles from the stored settings.
 */
#pragma once

#include "core/popups/PopupArgs.h"
#include "core/selection/SimpleIOSToggle.h"
#include "core/selection/tabs/Tab.h"

#include <array>

namespace qv {

// The privacy tab's content choice.
class FriendsSettingsTab : public Tab {
public:
    platform::Ref<platform::GameObject> ContentOffline, ContentLoggedIn, ContentNoFriends;

    void PopupShow(const PopupArgsPtr&) { Update(); }
    void TabOpened() override { Update(); }
    void TabClosed() override {}

private:
    void Update();
};

// The five friends privacy switches, each sent to the back end on its own and stored once taken.
class UpdateFriendsSetting : public platform::Component {
public:
    // The values serve as array indexes, so they must run from 0 without gaps and agree with
    // SwitchCount.
    enum Switch { ShowStatusOnline, AllowGameInvite, ShowInTheFriendsList, ShowUserInTheTerminal, DisableFriendsFeature };
    static constexpr int SwitchCount = 5;

    platform::Ref<SimpleIOSToggle> ShowStatusOnlineToggle, AllowGameInviteToggle, ShowInTheFriendsListToggle,
        ShowUserInTheTerminalToggle, DisableFriendsFeatureToggle;

    void UpdateState();
    void ClickSwitchShowStatusOnline() { Click(ShowStatusOnline); }
    void ClickSwitchAllowGameInvite() { Click(AllowGameInvite); }
    void ClickSwitchShowInTheFriendsList() { Click(ShowInTheFriendsList); }
    void ClickSwitchShowUserInTheTerminal() { Click(ShowUserInTheTerminal); }
    void ClickSwitchDisableFriendsFeature() { Click(DisableFriendsFeature); }

    // True from the click until the reply, whether that succeeds or fails.
    bool IsBusy(Switch which) const { return _isBusy[which]; }

protected:
    void OnEnable() override { UpdateState(); }

private:
    void Click(Switch which);
    platform::Ref<SimpleIOSToggle>& ToggleOf(Switch which);

    std::array<bool, SwitchCount> _isBusy{};
};

} // namespace qv
