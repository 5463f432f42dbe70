/*
 * Keeps rewards and friend invitations as JSON lists in the user values of the store, and answers
 * the calls that read and change them. Accepting a link makes two users friends and may record an
 * invitation with the inviter; GamePlayed later turns that invitation into a reward, and Obtain
 * pays the reward into the chips. The invitation names its reward by id, so History can join the
 * two lists. Changes are announced through Games when there is one.
 */
#include "server/SocialApi.h"

#include "platform/data/Json.h"
#include "server/Crypto.h"
#include "server/DemoApi.h"
#include "server/FriendsApi.h"
#include "server/Games.h"
#include "server/Store.h"

#include <algorithm>
#include <charconv>

namespace qv::server {

using namespace platform;

namespace {

// These are keys of user values, so renaming one cuts users off from what is stored. The store's
// SQL and its partial index also spell out "invite_link_id".
constexpr const char* RewardsKey = "rewards";
constexpr const char* LinkKey = "invite_link_id";
constexpr const char* InvitationsKey = "friend_invitations";
constexpr const char* InvitedByKey = "invited_by";
constexpr const char* PlayedKey = "games_played";
constexpr const char* FriendsChanged = "event:friends_list_changed";
constexpr const char* HistoryChanged = "event:friend_rewards_history_list_changed";

// Gives two lowercase digits for each byte, high half first: byte 0x3f becomes "3f". The loop
// reads unsigned bytes, since a negative char would index outside Digits.
std::string Hex(std::string_view bytes) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes) {
        text += Digits[byte >> 4];
        text += Digits[byte & 15];
    }
    return text;
}

// Without a Games the event is dropped; what was stored stands either way.
void Tell(Games* games, const std::string& userId, const char* event) {
    if (games)
        games->NotifyUser(userId, event, Json{{"event_data", Json::object()}});
}

std::string Value(const Api::Values& values, std::string_view name) {
    const auto found = std::ranges::find(values, name, &Api::Values::value_type::first);
    return found == values.end() ? std::string() : found->second;
}

HttpAnswer Refused(std::string_view reason) {
    return Api::Error(422, "invalid_params", 0, reason);
}

} // namespace

// A missing, unreadable or non-array value gives an empty list, so callers can iterate and append
// without checking.
Json SocialApi::Rewards(const std::string& userId) {
    const Json list = ParseJson(_store.UserValue(userId, RewardsKey).value_or("[]")).value_or(Json::array());
    return list.is_array() ? list : Json::array();
}

// The id is the user's id and the new length of the list: the third reward of user 12 is "12-3".
// This stays unique only while rewards are never removed from the list; Obtain marks them and
// leaves them in place.
std::string SocialApi::GrantReward(const std::string& userId, int reason, int chips) {
    Json list = Rewards(userId);
    const std::string id = userId + "-" + std::to_string(list.size() + 1);
    list.push_back({{"id", id}, {"reason", reason}, {"obtained", false}, {"chips_amount", chips}});
    _store.SetUserValue(userId, RewardsKey, WriteJson(list));
    return id;
}

std::string SocialApi::InviteLinkOf(const std::string& userId) {
    if (auto link = _store.UserValue(userId, LinkKey))
        return *link;
    // Sixteen random bytes make 32 hex digits. The link is stored before it is given out, so that
    // later calls return the same one and InviteLinkOwner can find it.
    const std::string link = Hex(RandomBytes(16));
    _store.SetUserValue(userId, LinkKey, link);
    return link;
}

Json SocialApi::Invitations(const std::string& userId) {
    const Json list = ParseJson(_store.UserValue(userId, InvitationsKey).value_or("[]")).value_or(Json::array());
    return list.is_array() ? list : Json::array();
}

// Joins each invitation with the recipient's profile and its reward. An invitation whose recipient
// or reward is not found is still listed, without that field.
HttpAnswer SocialApi::History(const User& user) {
    const Json rewards = Rewards(user.Id);
    Json list = Json::array();
    for (Json item : Invitations(user.Id)) {
        if (const auto recipient = _store.FindUser(item.value("recipient_id", "")))
            item["recipient"] = _profile(*recipient);
        const std::string rewardId = item.value("reward_id", "");
        const auto reward =
            std::ranges::find_if(rewards, [&](const Json& each) { return each.value("id", "") == rewardId; });
        // An invitation not yet rewarded has no reward id and reads as empty; the test keeps it
        // from matching a reward that lacks an id.
        if (!rewardId.empty() && reward != rewards.end())
            item["reward"] = *reward;
        list.push_back(std::move(item));
    }
    const int friends = _store.CountRelationships(user.Id);
    return {200, WriteJson(Json{{"data", {{"list", std::move(list)},
                                          {"friends_amount", friends},
                                          {"friends_amount_max", FriendsLimit}}}})};
}

// The count is kept for users without an inviter as well, because AcceptInvite reads it to tell
// whether the user is new.
void SocialApi::GamePlayed(const std::string& userId, Games* games) {
    const std::string stored = _store.UserValue(userId, PlayedKey).value_or("0");
    int played = 0;
    std::from_chars(stored.data(), stored.data() + stored.size(), played);
    _store.SetUserValue(userId, PlayedKey, std::to_string(++played));
    const std::string inviterId = _store.UserValue(userId, InvitedByKey).value_or("");
    // Equality, not "at least", makes this fire once: the count going from 2 to 3 passes, and 4
    // does not. A user who accepts an invitation after the third game therefore brings the inviter
    // no reward.
    if (played != InviteRewardGames || inviterId.empty())
        return;
    Json invitations = Invitations(inviterId);
    // The invitation lives in the inviter's list, not the player's, so it is sought there by
    // recipient; one already rewarded is passed over.
    const auto item = std::ranges::find_if(invitations, [&](const Json& each) {
        return each.value("recipient_id", "") == userId && !each.value("is_reward_issued", false);
    });
    if (item == invitations.end())
        return;
    (*item)["reward_id"] = GrantReward(inviterId, 2, InviteRewardChips);
    (*item)["is_reward_issued"] = true;
    (*item)["updated_at"] = DateText(_now());
    // GrantReward has written the rewards under their own key, so this list, read before that, is
    // still current.
    _store.SetUserValue(inviterId, InvitationsKey, WriteJson(invitations));
    Tell(games, inviterId, HistoryChanged);
}

// Pays a reward once: the obtained flag is tested before the chips are added, and an unknown id is
// refused without any change.
HttpAnswer SocialApi::Obtain(const User& user, const std::string& rewardId, Games* games) {
    Json list = Rewards(user.Id);
    const auto found =
        std::ranges::find_if(list, [&](const Json& reward) { return reward.value("id", "") == rewardId; });
    if (found == list.end())
        return Refused("no such reward");
    if (found->value("obtained", false))
        return Refused("the reward is already obtained");
    (*found)["obtained"] = true;
    const int chips = (*found)["chips_amount"].get<int>();
    // Copied after the flag is set, so the answer shows the reward as obtained.
    const Json reward = *found;
    // A user with no stored balance counts as having the starting chips, so the first reward is
    // added to those and not to zero.
    const std::string stored = _store.UserValue(user.Id, "chips").value_or(std::to_string(DemoApi::StartChips));
    int balance = DemoApi::StartChips;
    std::from_chars(stored.data(), stored.data() + stored.size(), balance);
    // The chips and the obtained flag change together.
    _store.SetUserValues({{user.Id, "chips", std::to_string(balance + chips)}, {user.Id, RewardsKey, WriteJson(list)}});
    if (reward.value("reason", 0) == 2)
        Tell(games, user.Id, HistoryChanged);
    return {200, WriteJson(reward)};
}

// Makes the link's owner and the user friends. The refusals come before the first write, so a
// refused call changes nothing.
HttpAnswer SocialApi::AcceptInvite(const User& user, const std::string& linkId, Games* games) {
    if (linkId.empty())
        return Refused("no link id");
    // A link is good only if its owner is still found as a user; otherwise the call ends in "no
    // such link".
    const auto owner = _store.InviteLinkOwner(linkId);
    if (const auto found = owner ? _store.FindUser(*owner) : std::nullopt) {
        const User& inviter = *found;
        if (inviter.Id == user.Id)
            return Refused("the link is the user's own");
        // The pair may be stored in either order, so both sides are compared. AddRelationship
        // itself does not look for duplicates.
        const auto relationships = _store.Relationships(user.Id);
        if (std::ranges::any_of(relationships, [&](const Store::Relationship& r) {
                return r.UserA == inviter.Id || r.UserB == inviter.Id;
            }))
            return Refused("the users are friends already");
        _store.AddRelationship(inviter.Id, user.Id);
        // The first inviter of a user is the one its games reward.
        if (!_store.UserValue(user.Id, InvitedByKey)) {
            Json invitations = Invitations(inviter.Id);
            const std::string now = DateText(_now());
            // New means that no finished game has been counted: a user with two games is recorded
            // with is_new_user false, yet the next game still earns the reward.
            const std::string played = _store.UserValue(user.Id, PlayedKey).value_or("0");
            invitations.push_back({{"id", inviter.Id + "-" + user.Id},
                                   {"sender_id", inviter.Id},
                                   {"recipient_id", user.Id},
                                   {"invite_generated_at", now},
                                   {"inserted_at", now},
                                   {"updated_at", now},
                                   {"is_new_user", played == "0"},
                                   {"is_fb_authorized", false},
                                   {"is_reward_issued", false}});
            // The user's mark and the inviter's list are written as one change, since GamePlayed
            // needs both: the mark to find the inviter, the entry to attach the reward to.
            _store.SetUserValues({{user.Id, InvitedByKey, inviter.Id},
                                  {inviter.Id, InvitationsKey, WriteJson(invitations)}});
            Tell(games, inviter.Id, HistoryChanged);
        }
        // Both users are told, as both friend lists have changed, even when no invitation was
        // recorded.
        for (const std::string& id : {inviter.Id, user.Id})
            Tell(games, id, FriendsChanged);
        return {200, WriteJson(Json{{"data", Json::object()}})};
    }
    return Refused("no such link");
}

// Calls that are not handled here give none before the user is checked, so another handler can
// still take them; a known call without a user gets 401.
std::optional<HttpAnswer> SocialApi::Handle(const HttpCall& call, const std::optional<User>& user,
                                            const Api::Values& values, Games* games) {
    const bool list = call.Method == "GET" && call.Path == "/api/reward/list";
    const bool history = call.Method == "GET" && call.Path == "/api/reward/friend_rewards_history";
    const bool obtain = call.Method == "POST" && call.Path == "/api/reward/obtain";
    const bool accept = call.Method == "POST" && call.Path == "/api/relationships/accept_friend_invite";
    const bool create = call.Method == "POST" && call.Path == "/api/relationships/create_friend_invite";
    if (!list && !history && !obtain && !accept && !create)
        return std::nullopt;
    if (!user)
        return Api::Error(401, "unauthorized", 0, "the token is not valid");
    if (list)
        return HttpAnswer{200, WriteJson(Json{{"data", Rewards(user->Id)}})};
    if (history)
        return History(*user);
    if (obtain)
        return Obtain(*user, Value(values, "reward_id"), games);
    if (create)
        return HttpAnswer{200, WriteJson(Json{{"link_id", InviteLinkOf(user->Id)}})};
    return AcceptInvite(*user, Value(values, "link_id"), games);
}

} // namespace qv::server
