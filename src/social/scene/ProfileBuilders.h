#pragma once

#include "core/popups/PopupController.h"
#include "platform/ui/Builders.h"
#include "social/profile/OtherUserProfile.h"
#include "social/profile/UserProfileMenu.h"
#include "social/profile/UserProfileView.h"

namespace qv {

class UserAchievementView;

// The profiles' screens, put together for a canvas of the reference size 1334 by 750.
namespace ProfileBuilders {

// A profile content view: the mini profile (avatar, frame, name, balances) under `mini`, the rest under `main`,
// which is about 980 by 560. `detail` opens when an achievement icon is tapped.
OtherUserProfileView& BuildProfileView(platform::ui::Parent mini, platform::ui::Parent main,
                                       UserAchievementView* detail);

// The full list of achievements with its label, filled by `SetData` and shown by `ReloadData`.
UserAchievementsList& BuildAchievementsList(platform::ui::Parent parent, const platform::ui::Place& place);

// The achievement detail, closed, over `parent`.
UserAchievementView& BuildAchievementDetail(platform::ui::Parent parent);

// The short description that achievement icons pop up, closed, over `parent`.
AchivmentDescription& BuildAchivmentDescription(platform::ui::Parent parent);

// The wide own profile over the whole of `parent`, a canvas of the reference size; no screen places it.
UserProfileView& BuildUserProfileView(platform::ui::Parent parent);

// The popups of the profiles: the profile (1), a gift's detail (53), picking a gift (54), the account deletion (59)
// and its confirmation (61). `tableChat` on the card table's popup. The profile popup also installs the `UserProfiles`
// service through which the table's seats and the menu's lists open it.
OtherUserProfile& AddProfilePopup(PopupController& controller, bool tableChat = false);
void AddGiftPopup(PopupController& controller);
void AddPickGiftPopup(PopupController& controller);
void AddDeleteProfilePopups(PopupController& controller);
void AddPopups(PopupController& controller);

// Puts the own-profile block into the menu's profile panel in place of its stand-in, adds the popups to the
// menu's controller and fills the menu's `OwnProfileBlock` slots.
UserProfileMenu* InstallInMenu();

} // namespace ProfileBuilders
} // namespace qv
