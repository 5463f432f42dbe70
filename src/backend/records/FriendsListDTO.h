#pragma once

#include "core/records/json/JsonNode.h"
#include "core/records/profile/Relationship.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The user's relationships and the friends limit.
class FriendsListDTO {
public:
    explicit FriendsListDTO(std::string_view text);

    // Those of `AllRels` that are friends, in order; a new list on every call.
    std::vector<Relationship> FriendRels() const;

    std::string ToString() const;

    std::vector<Relationship> AllRels;
    int FriendsAmount = 0;
    int FriendsAmountMax = 0;

private:
    JsonNode _node;
};

} // namespace qv
