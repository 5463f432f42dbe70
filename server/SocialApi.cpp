#include "server/SocialApi.h"

#include "platform/data/Json.h"
#include "server/DemoApi.h"
#include "server/Games.h"
#include "server/Store.h"

#include <algorithm>
#include <charconv>

namespace qv::server {

using namespace platform;

namespace {

constexpr const char* RewardsKey = "rewards";
constexpr const char* LinkKey = "invite_link_id";
constexpr const char* FriendsChanged = "event:friends_list_changed";

std::string Value(const Api::Values& values, std::string_view name) {
    const auto found = std::ranges::find(values, name, &Api::Values::value_type::first);
    return found == values.end() ? std::string() : found->second;
}

HttpAnswer Refused(std::string_view reason) {
    return Api::Error(422, "invalid_params", 0, reason);
}

} // namespace

Json SocialApi::Rewards(const std::string& userId) {
    const Json list = ParseJson(_store.UserValue(userId, RewardsKey).value_or("[]")).value_or(Json::array());
    return list.is_array() ? list : Json::array();
}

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
    const std::string link = "L" + userId;
    _store.SetUserValue(userId, LinkKey, link);
    return link;
}

HttpAnswer SocialApi::Obtain(const User& user, const std::string& rewardId) {
    Json list = Rewards(user.Id);
    const auto found =
        std::ranges::find_if(list, [&](const Json& reward) { return reward.value("id", "") == rewardId; });
    if (found == list.end())
        return Refused("no such reward");
    if (found->value("obtained", false))
        return Refused("the reward is already obtained");
    (*found)["obtained"] = true;
    const int chips = (*found)["chips_amount"].get<int>();
    const Json reward = *found;
    const std::string stored = _store.UserValue(user.Id, "chips").value_or(std::to_string(DemoApi::StartChips));
    int balance = DemoApi::StartChips;
    std::from_chars(stored.data(), stored.data() + stored.size(), balance);
    // The chips and the obtained flag change together.
    _store.SetUserValues({{user.Id, "chips", std::to_string(balance + chips)}, {user.Id, RewardsKey, WriteJson(list)}});
    return {200, WriteJson(reward)};
}

HttpAnswer SocialApi::AcceptInvite(const User& user, const std::string& linkId, Games* games) {
    if (linkId.empty())
        return Refused("no link id");
    for (const User& inviter : _store.AllUsers()) {
        if (_store.UserValue(inviter.Id, LinkKey) != linkId)
            continue;
        if (inviter.Id == user.Id)
            return Refused("the link is the user's own");
        _store.AddRelationship(inviter.Id, user.Id);
        if (games)
            for (const std::string& id : {inviter.Id, user.Id})
                games->NotifyUser(id, FriendsChanged, Json{{"event_data", Json::object()}});
        return {200, WriteJson(Json{{"data", Json::object()}})};
    }
    return Refused("no such link");
}

std::optional<HttpAnswer> SocialApi::Handle(const HttpCall& call, const std::optional<User>& user,
                                            const Api::Values& values, Games* games) {
    const bool list = call.Method == "GET" && call.Path == "/api/reward/list";
    const bool obtain = call.Method == "POST" && call.Path == "/api/reward/obtain";
    const bool accept = call.Method == "POST" && call.Path == "/api/relationships/accept_friend_invite";
    if (!list && !obtain && !accept)
        return std::nullopt;
    if (!user)
        return Api::Error(401, "unauthorized", 0, "the token is not valid");
    if (list)
        return HttpAnswer{200, WriteJson(Json{{"data", Rewards(user->Id)}})};
    if (obtain)
        return Obtain(*user, Value(values, "reward_id"));
    return AcceptInvite(*user, Value(values, "link_id"), games);
}

} // namespace qv::server
