/*
 * Holds the boosters read from the "data" list of a reply; each `Parse` replaces the list read
 * before.
 */
#pragma once

#include "core/records/json/JsonNode.h"
#include "core/records/profile/UsersBooster.h"

#include <string_view>
#include <vector>

namespace qv {

// The user's boosters.
struct UserBoostersDTO {
    explicit UserBoostersDTO(std::string_view text) { Parse(text); }

    void Parse(std::string_view text) { List = JsonNode::Parse(text).List<UsersBooster>("data"); }

    std::vector<UsersBooster> List;
};

} // namespace qv
