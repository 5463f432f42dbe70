#pragma once

#include "platform/data/Json.h"
#include "server/Api.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace qv::server {

// The store screen's calls: rewarded-video chips, the user's boosters and their slots, the special offers.
class ShopApi {
public:
    static constexpr int VideoChips = 35;
    static constexpr int VideosPerWindow = 3;
    static constexpr int RechargeHours = 4;
    static constexpr int Slots = 3;
    static constexpr int BoosterBlocked = 1; // The error code of a copy that a slot cannot take.

    ShopApi(Store& store, std::function<std::int64_t()> unixNow) : _store(store), _now(std::move(unixNow)) {}

    // None when the call is not one of these. `user` is the bearer's.
    std::optional<HttpAnswer> Handle(const HttpCall& call, const std::optional<User>& user, const Api::Values& values);

    // A user's copies of boosters; a user who has none stored gets the demo's, and keeps them with `keep`.
    static platform::Json Boosters(Store& store, const std::string& userId, std::int64_t now, bool keep = true);

private:
    HttpAnswer AdsReward(const User& user, bool claim);
    HttpAnswer InstallBooster(const User& user, const std::string& slot, const std::string& copyId);

    Store& _store;
    std::function<std::int64_t()> _now;
};

} // namespace qv::server
