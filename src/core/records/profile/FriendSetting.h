#pragma once

#include "core/records/json/JsonNode.h"

namespace qv {

// A user's privacy switches.
struct FriendSetting {
    FriendSetting() = default;

    // A missing key is false.
    explicit FriendSetting(const JsonNode& node);

    platform::Json ToJSON() const;

    bool ShowStatusOnline = true;
    bool AllowGameInvite = true;
    bool ShowInTheFriendsList = true;
    bool ShowUserInTheTerminal = true;
    bool DisableFriendsFeature = false;
};

} // namespace qv
