/*
 * Shows the privacy tab's content and runs its five switches through one table. A click finds the
 * row of its switch and sends the flipped value; on success the value goes into the stored user
 * rating and then to the toggle, and on failure neither is written. Each switch has its own busy
 * flag, so requests of different switches can overlap.
 */
#include "social/friends/FriendsSettingsTab.h"

#include "backend/http/HttpWrapper.h"
#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "menu/tops/TopRowParts.h"
#include "social/FriendsManager.h"

namespace qv {

using namespace platform;
using TopRowParts::SetActive;

namespace {

using Sender = void (HttpWrapper::*)(bool, ServerApi::ResultCallback);

struct Row {
    bool FriendSetting::*Field;
    Sender Send;
    bool Visibility; // Changes what the friends screens show.
};

// Indexed by Switch, so the order must match the enum and the array in ToggleOf; otherwise a click
// would send one setting and move the toggle of another.
constexpr Row Rows[UpdateFriendsSetting::SwitchCount] = {
    {&FriendSetting::ShowStatusOnline, &HttpWrapper::UpdateFriendsSettingShowStatusOnline, false},
    {&FriendSetting::AllowGameInvite, &HttpWrapper::UpdateFriendsSettingAllowGameInvites, false},
    {&FriendSetting::ShowInTheFriendsList, &HttpWrapper::UpdateFriendsSettingShowInTheFriendsList, true},
    {&FriendSetting::ShowUserInTheTerminal, &HttpWrapper::UpdateFriendsSettingShowUserInTheTerminal, false},
    {&FriendSetting::DisableFriendsFeature, &HttpWrapper::UpdateFriendsSettingDisableFriendsFeature, true},
};

UserPreferenceManager& Preferences() {
    return *Managers::Instance()->Preferences();
}

} // namespace

void FriendsSettingsTab::Update() {
    SetActive(ContentOffline, false);
    SetActive(ContentNoFriends, false);
    SetActive(ContentLoggedIn, true);
}

Ref<SimpleIOSToggle>& UpdateFriendsSetting::ToggleOf(Switch which) {
    Ref<SimpleIOSToggle>* toggles[] = {&ShowStatusOnlineToggle, &AllowGameInviteToggle, &ShowInTheFriendsListToggle,
                                       &ShowUserInTheTerminalToggle, &DisableFriendsFeatureToggle};
    return *toggles[which];
}

void UpdateFriendsSetting::UpdateState() {
    const FriendSetting setting = Preferences().GetUserRating().FriendSetting;
    for (int i = 0; i < SwitchCount; ++i)
        if (const Ref<SimpleIOSToggle>& toggle = ToggleOf(static_cast<Switch>(i)))
            toggle->SetIsOn(setting.*Rows[i].Field);
}

void UpdateFriendsSetting::Click(Switch which) {
    // The stored value changes only on success, so a second click before the reply would just send
    // the same value again.
    if (_isBusy[which])
        return;
    _isBusy[which] = true;
    const Row& row = Rows[which];
    // Flips the stored value, not the toggle's: stored true sends false.
    const bool value = !(Preferences().GetUserRating().FriendSetting.*row.Field);
    (Managers::Instance()->Http()->*row.Send)(value, [self = Ref<UpdateFriendsSetting>(this), which,
                                                      value](const HttpResponseResult& result) {
        if (!self)
            return;
        self->_isBusy[which] = false;
        if (!result.Success)
            return;
        const Row& done = Rows[which];
        // Read again here, not captured at the click, so that a setting stored meanwhile by
        // another switch's reply is not overwritten.
        UserRating rating = Preferences().GetUserRating();
        rating.FriendSetting.*done.Field = value;
        Preferences().SetUserRating(rating);
        if (const Ref<SimpleIOSToggle>& toggle = self->ToggleOf(which))
            toggle->SetIsOn(value);
        if (done.Visibility)
            if (FriendsManager* friends = Managers::Instance()->GetFriendsManager())
                friends->SettingChanged();
    });
}

} // namespace qv
