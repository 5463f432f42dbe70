#pragma once

#include "platform/data/Json.h"
#include "server/Api.h"

#include <optional>
#include <string>
#include <string_view>

namespace qv::server {

// The store of the demo: its catalogue, the skins users own and purchases with chips and gems, booked against the
// balances that the demo's profile calls report.
class StoreApi {
public:
    explicit StoreApi(Store& store) : _store(store) {}

    // None when the call is not one of these. `user` is the bearer's.
    std::optional<HttpAnswer> Handle(const HttpCall& call, const std::optional<User>& user, const Api::Values& values);

    // The catalogue as the products call gives it, with the copies of limited series sold so far.
    platform::Json Catalogue();
    // The id of the product that sells the item of a list of the catalogue.
    static std::string ProductId(std::string_view category, std::string_view itemId);

    // The skins a user owns; a user who has bought none owns the starter skins.
    platform::Json Owned(const std::string& userId);
    static platform::Json StarterSkins();

    // The one price of a gift of the catalogue, in chips, at the table as in the store; none for no gift.
    static std::optional<int> GiftPrice(std::string_view codename);
    // 0 for a phrase of the table chat, 1 for a smile; none for anything else.
    static std::optional<int> ChatType(std::string_view codename);
    // The catalogue's booster of that id, or none.
    static const platform::Json* Booster(std::string_view id);

private:
    HttpAnswer UserSkins(const User& user);
    HttpAnswer BuySkin(const User& user, const std::string& codename);
    HttpAnswer BuyGift(const User& user, const Api::Values& values);

    int SeriesSold(const std::string& codename, int seeded);

    Store& _store;
};

} // namespace qv::server
