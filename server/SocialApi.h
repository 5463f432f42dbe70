#pragma once

#include "platform/data/Json.h"
#include "server/Api.h"

#include <optional>
#include <string>

namespace qv::server {

class Games;

// Rewards the user may claim, and friend invitations by link.
class SocialApi {
public:
    explicit SocialApi(Store& store) : _store(store) {}

    // None when the call is not one of these. `user` is the bearer's; `games` pushes the lobby frames.
    std::optional<HttpAnswer> Handle(const HttpCall& call, const std::optional<User>& user, const Api::Values& values,
                                     Games* games);

    // A reward of `reason` (0 none, 1 a Facebook sign-in, 2 an invitation) worth `chips`; gives its id.
    std::string GrantReward(const std::string& userId, int reason, int chips);
    // The id of the user's friend invitation link, made on first asking.
    std::string InviteLinkOf(const std::string& userId);

private:
    platform::Json Rewards(const std::string& userId);
    HttpAnswer Obtain(const User& user, const std::string& rewardId);
    HttpAnswer AcceptInvite(const User& user, const std::string& linkId, Games* games);

    Store& _store;
};

} // namespace qv::server
