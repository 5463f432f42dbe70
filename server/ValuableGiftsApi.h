#pragma once

#include "platform/data/Json.h"
#include "server/Api.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace qv::server {

class Games;

// Valuable gifts between friends (a chips pack, a booster or a coffee cup): the history of a relationship and the
// recipient's obtaining, which pays the chips or the booster.
class ValuableGiftsApi {
public:
    static constexpr int Sended = 3;
    static constexpr int Obtained = 4;

    ValuableGiftsApi(Store& store, std::function<std::int64_t()> unixNow) : _store(store), _now(std::move(unixNow)) {}

    // None when the call is not one of these. `user` is the bearer's; `games` pushes the lobby frames.
    std::optional<HttpAnswer> Handle(const HttpCall& call, const std::optional<User>& user, const Api::Values& values,
                                     Games* games);

    // A gift of the product `codename` ("chips_small", "booster_counted" or "coffee_cup") from `senderId` to the other
    // user of the relationship, in `status`, sent `secondsAgo` before now. Its id; empty when the relationship or the
    // product is unknown or the sender is not in it.
    std::string Send(const std::string& relationshipId, const std::string& senderId, const std::string& codename,
                     int status = Sended, std::int64_t secondsAgo = 0);

    // How many gifts from the other user of the relationship wait for `userId`.
    static int Waiting(Store& store, const std::string& relationshipId, const std::string& userId);

    // Gifts of the three kinds between the first two seeded users, made friends when they are not.
    void SeedDemo();

private:
    HttpAnswer Messages(const User& user, const std::string& relationshipId);
    HttpAnswer Obtain(const User& user, const std::string& giftId, Games* games);

    Store& _store;
    std::function<std::int64_t()> _now;
};

} // namespace qv::server
