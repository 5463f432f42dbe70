/*
 * Builds a relationship either from a reply or from the user's own rating. `UserRating` holds a
 * `Relationship` in turn, so the friend sits behind a pointer to a type that the header only
 * declares.
 */
#include "core/records/profile/Relationship.h"

#include "core/records/profile/UserRating.h"

namespace qv {

Relationship::Relationship(const JsonNode& node)
    : RelationshipId(node.Text("id")), Status(node.Int("status")),
      IsMessagingAllowed(node.Flag("is_messaging_allowed")), GiftCounter(node.Int("gift_counter")),
      MessageCounter(node.Int("message_counter")), ActionUserId(node.Text("action_user_id")),
      FriendId(node.Text("friend_id")) {
    // Without a friend object `Friend` stays null.
    if (const JsonNode profile = node["friend"])
        Friend = std::make_shared<UserRating>(profile);
}

// Holds a copy, so later changes to the fields of `mainRating` do not reach this row.
Relationship::Relationship(const UserRating& mainRating)
    : RelationshipId("0"), Status(FriendsStatus), IsMessagingAllowed(true), ActionUserId(mainRating.Id),
      FriendId(mainRating.Id), IsMainPlayer(true), Friend(std::make_shared<UserRating>(mainRating)) {}

} // namespace qv
