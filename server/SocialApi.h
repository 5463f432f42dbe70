#pragma once

#include "platform/data/Json.h"
#include "server/Api.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace qv::server {

class Games;

// Rewards the user may claim, and friend invitations by link.
class SocialApi {
public:
    // `profile` gives a user's profile record, as the rating calls do.
    SocialApi(Store& store, std::function<platform::Json(const User&)> profile, std::function<std::int64_t()> unixNow)
        : _store(store), _profile(std::move(profile)), _now(std::move(unixNow)) {}

    // None when the call is not one of these. `user` is the bearer's; `games` pushes the lobby frames.
    std::optional<HttpAnswer> Handle(const HttpCall& call, const std::optional<User>& user, const Api::Values& values,
                                     Games* games);

    // A reward of `reason` (0 none, 1 a Facebook sign-in, 2 an invitation) worth `chips`; gives its id.
    std::string GrantReward(const std::string& userId, int reason, int chips);
    // The id of the user's friend invitation link: 128 random bits, made on first asking.
    std::string InviteLinkOf(const std::string& userId);

    static constexpr int InviteRewardChips = 500;
    static constexpr int InviteRewardGames = 3;
    // Counts a finished game of a user; an invited user's third grants the inviter a reward.
    void GamePlayed(const std::string& userId, Games* games);

private:
    platform::Json Rewards(const std::string& userId);
    platform::Json Invitations(const std::string& userId);
    HttpAnswer Obtain(const User& user, const std::string& rewardId, Games* games);
    HttpAnswer AcceptInvite(const User& user, const std::string& linkId, Games* games);
    HttpAnswer History(const User& user);

    Store& _store;
    std::function<platform::Json(const User&)> _profile;
    std::function<std::int64_t()> _now;
};

} // namespace qv::server
