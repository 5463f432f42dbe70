#pragma once

#include "platform/ui/Builders.h"
#include "social/friends/chat/ChatWithFriend.h"

namespace qv::FriendsChatBuilders {

// The valuable-gift history as the friend card's second tab: the title, the count of waiting gifts and the rows.
// Rows are 900 wide; the left and right sides 560.
ChatWithFriend& BuildChatWithFriend(platform::ui::Parent parent, const platform::ui::Place& place);

} // namespace qv::FriendsChatBuilders
