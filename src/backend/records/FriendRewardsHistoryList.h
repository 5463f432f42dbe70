#pragma once

#include "backend/records/Reward.h"
#include "core/records/json/JsonNode.h"
#include "core/records/profile/UserRating.h"
#include "platform/time/Clock.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// One invited user and what the invitation earned.
struct FriendRewardHistoryItem {
    explicit FriendRewardHistoryItem(const JsonNode& node);

    std::string Id;
    std::string SenderId;    // Who invited.
    std::string RecipientId; // Who was invited.
    UserRating Recipient;
    platform::DateTime GeneratedAt;
    platform::DateTime UpdatedAt;
    platform::DateTime InsertedAt;
    bool IsNewUser = false;
    bool IsFbAuthorized = false;
    bool IsRewardIssued = false;
    std::optional<std::string> RewardId; // Only with a reward.
    std::optional<qv::Reward> Reward;
};

// The invitations the user sent, with the friends limit.
class FriendRewardsHistoryList {
public:
    explicit FriendRewardsHistoryList(std::string_view text);

    std::vector<FriendRewardHistoryItem> List;
    int FriendsAmount = 0;
    int FriendsAmountMax = 0;

private:
    JsonNode _node;
};

} // namespace qv
