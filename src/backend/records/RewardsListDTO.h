/*
 * Parses the reply once and builds the rewards from its "data" list.
 */
#pragma once

#include "backend/records/Reward.h"

#include <string_view>
#include <vector>

namespace qv {

// The user's rewards.
class RewardsListDTO {
public:
    explicit RewardsListDTO(std::string_view text) : _node(JsonNode::Parse(text)), List(_node.List<Reward>("data")) {}

private:
    // Must stay declared ahead of List: members are initialised in declaration order, and List is
    // read from this node.
    JsonNode _node;

public:
    std::vector<Reward> List;
};

} // namespace qv
