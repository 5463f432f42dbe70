#pragma once

#include "core/records/json/JsonNode.h"

#include <memory>
#include <string>

namespace qv {

class UserRating;

// How the current user stands to another user.
struct Relationship {
    static constexpr int FriendsStatus = 2;

    explicit Relationship(const JsonNode& node);

    // The user's own row in the friends list.
    explicit Relationship(const UserRating& mainRating);

    std::string RelationshipId;
    int Status = 0;
    bool IsMessagingAllowed = false;
    int GiftCounter = 0;
    int MessageCounter = 0;
    std::string ActionUserId;
    std::string FriendId;
    bool IsMainPlayer = false;
    std::shared_ptr<UserRating> Friend;
};

} // namespace qv
