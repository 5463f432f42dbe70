/*
 * Builds two kinds of list from replies of the same shape: a "list" with the friends amount and
 * its maximum, all under "data". One holds relationships, the other the invitations sent, whose
 * items are read by FriendRewardHistoryItem. Each list keeps its parsed reply.
 */
#include "backend/records/FriendsListDTO.h"

#include "backend/records/FriendRewardsHistoryList.h"
#include "core/records/json/JsonWriter.h"
#include "core/text/ParseHelper.h"

namespace qv {

FriendsListDTO::FriendsListDTO(std::string_view text) : _node(JsonNode::Parse(text)) {
    const JsonNode data = _node["data"];
    AllRels = data.List<Relationship>("list");
    FriendsAmount = data.Int("friends_amount");
    FriendsAmountMax = data.Int("friends_amount_max");
}

// Filters by status on each call and returns copies, so changing a returned element leaves AllRels
// as it was.
std::vector<Relationship> FriendsListDTO::FriendRels() const {
    std::vector<Relationship> friends;
    for (const Relationship& relationship : AllRels)
        if (relationship.Status == Relationship::FriendsStatus)
            friends.push_back(relationship);
    return friends;
}

std::string FriendsListDTO::ToString() const {
    return CompactJson(_node.Value());
}

FriendRewardHistoryItem::FriendRewardHistoryItem(const JsonNode& node)
    : Id(node.Text("id")), SenderId(node.Text("sender_id")), RecipientId(node.Text("recipient_id")),
      Recipient(node["recipient"]), GeneratedAt(ParseHelper::DecodeDateTime(node.Text("invite_generated_at"))),
      UpdatedAt(ParseHelper::DecodeDateTime(node.Text("updated_at"))),
      InsertedAt(ParseHelper::DecodeDateTime(node.Text("inserted_at"))), IsNewUser(node.Flag("is_new_user")),
      IsFbAuthorized(node.Flag("is_fb_authorized")), IsRewardIssued(node.Flag("is_reward_issued")) {
    // The reward's id and body are set together or not at all: a "reward_id" without a "reward" is
    // ignored, and both optionals stay empty.
    if (!node.Has("reward"))
        return;
    RewardId = node.Text("reward_id");
    Reward.emplace(node["reward"]);
}

FriendRewardsHistoryList::FriendRewardsHistoryList(std::string_view text) : _node(JsonNode::Parse(text)) {
    const JsonNode data = _node["data"];
    List = data.List<FriendRewardHistoryItem>("list");
    FriendsAmount = data.Int("friends_amount");
    FriendsAmountMax = data.Int("friends_amount_max");
}

} // namespace qv
