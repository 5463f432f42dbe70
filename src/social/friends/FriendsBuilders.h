#pragma once

#include "core/popups/PopupController.h"
#include "platform/ui/Builders.h"

namespace qv {

class FriendInvitesTab;
class FriendItemView;
class FriendsEventsMarker;

// The friends popup and its badge, for a canvas of the reference size 1334 by 750.
namespace FriendsBuilders {

// The popup `Friends` (64): friends list with the friend card, invitations, privacy and terminal tabs; with it the
// invitation info popup `InviteRewardInfo` (66).
Popup& AddFriendsPopup(PopupController& controller);

// The invitation info popup `InviteRewardInfo` (66), whose button shares a link through `tab`.
Popup& AddInviteRewardInfoPopup(PopupController& controller, FriendInvitesTab& tab);

// The popup `GiftsSettings` (55): whether others may send the user virtual gifts. The menu's and the table's.
Popup& AddGiftsSettingsPopup(PopupController& controller);

// A row of the friends list, 114 high.
FriendItemView& AddFriendRow(platform::ui::Parent parent, const std::string& name, const platform::ui::Place& place);

// The events badge at the top right corner of `parent`.
FriendsEventsMarker& AddEventsMarker(platform::ui::Parent parent);

// Adds the popup to the menu's controller, the friends button with its badge to the home screen's buttons, and points
// the notifications' friends hook at the popup.
void InstallInMenu();

// Opens the popup on a tab after the sign-in check; all other popups close first.
void OpenFriends(int tab);

} // namespace FriendsBuilders
} // namespace qv
