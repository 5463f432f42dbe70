#pragma once

#include "platform/data/Json.h"
#include "server/Api.h"

#include <functional>
#include <optional>
#include <string>

namespace qv::server {

class Games;
class ValuableGiftsApi;

inline constexpr int FriendsLimit = 50;

// The friends list, declining a friend or a request, and the privacy switches that hide a user from it.
class FriendsApi {
public:
    // `profile` gives a user's profile record, as the rating calls do; `gifts` the valuable gifts that wait.
    FriendsApi(Store& store, std::function<platform::Json(const User&)> profile, ValuableGiftsApi& gifts)
        : _store(store), _profile(std::move(profile)), _gifts(gifts) {}

    // None when the call is not one of these. `user` is the bearer's; `games` pushes the lobby frames.
    std::optional<HttpAnswer> Handle(const HttpCall& call, const std::optional<User>& user, const Api::Values& values,
                                     Games* games);

    // The demo's friends of a newly seen user: three friends, one with two gifts waiting, and a request from a fourth.
    void SeedDemoFriends(const std::string& userId);

    // Whether a user has an open socket; without it every friend is "offline".
    void SetPresence(std::function<bool(const std::string& userId)> online) { _online = std::move(online); }

private:
    HttpAnswer List(const User& user, const Games* games);
    HttpAnswer Decline(const User& user, const std::string& relationshipId, Games* games);
    HttpAnswer Settings(const User& user, const Api::Values& values, Games* games);
    bool Hidden(const std::string& userId);
    // "lobby", "roomtype_1" or "roomtype_2" while the user's socket is open and its status is shown, else "offline".
    std::string OnlineStatus(const std::string& userId, const Games* games);

    Store& _store;
    std::function<platform::Json(const User&)> _profile;
    ValuableGiftsApi& _gifts;
    std::function<bool(const std::string&)> _online;
};

} // namespace qv::server
