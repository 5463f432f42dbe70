#pragma once

#include "core/records/json/JsonNode.h"

#include <string>
#include <string_view>

namespace qv {

enum class RewardReason { None, FbLogin, FriendInvite };

// Chips that the user may collect.
struct Reward {
    explicit Reward(const JsonNode& node)
        : Id(node.Text("id")), Reason(static_cast<RewardReason>(node.Int("reason"))), Obtained(node.Flag("obtained")),
          ChipsAmount(node.Int("chips_amount")) {}
    // From a reply that is the reward itself.
    explicit Reward(std::string_view text) : Reward(JsonNode::Parse(text)) {}

    std::string Id;
    RewardReason Reason;
    bool Obtained; // Already collected.
    int ChipsAmount;
};

} // namespace qv
