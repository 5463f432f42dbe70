/*
 * Converts the privacy switches from and to JSON. The keys are spelled out in both directions and
 * must match, because `UserRating::ToString` writes this object back into the profile.
 */
#include "core/records/profile/FriendSetting.h"

namespace qv {

// A node without any of the keys turns every switch off, whereas default construction leaves four
// on.
FriendSetting::FriendSetting(const JsonNode& node)
    : ShowStatusOnline(node.Flag("show_status_online")), AllowGameInvite(node.Flag("allow_game_invites")),
      ShowInTheFriendsList(node.Flag("show_in_the_friends_list")),
      ShowUserInTheTerminal(node.Flag("show_user_in_the_terminal")),
      DisableFriendsFeature(node.Flag("disable_friends_feature")) {}

platform::Json FriendSetting::ToJSON() const {
    return {{"show_status_online", ShowStatusOnline},
            {"allow_game_invites", AllowGameInvite},
            {"show_in_the_friends_list", ShowInTheFriendsList},
            {"show_user_in_the_terminal", ShowUserInTheTerminal},
            {"disable_friends_feature", DisableFriendsFeature}};
}

} // namespace qv
