/*
 * Keeps the gifts of each relationship as one JSON array in the store and answers the two POST
 * calls that work on it. Handle matches the path, demands a user and passes on to Messages, which
 * lists the array, or to Obtain, which pays the recipient and changes the gift's status. Send
 * appends to the same array, and SeedDemo fills it through Send. A change reads the whole array,
 * alters the copy and writes it back whole. What a gift pays is looked up in the catalogue when it
 * is obtained, not when it is sent.
 */
#include "server/ValuableGiftsApi.h"

#include "server/DemoApi.h"
#include "server/Games.h"
#include "server/StoreApi.h"
#include "server/Store.h"

#include <algorithm>
#include <charconv>
#include <ctime>

namespace qv::server {

using namespace platform;

namespace {

// Pushed to both users of a relationship once a gift of theirs has been obtained.
constexpr const char* FriendsChanged = "event:friends_list_changed";
// A relationship's gifts are kept under this user id, which no user has.
constexpr const char* Keeper = "0";

// All relationships share the one Keeper, so the id in the name is what keeps their gifts apart:
// "7" gives "valuable gifts 7".
std::string Key(const std::string& relationshipId) {
    return "valuable gifts " + relationshipId;
}

// The first value of that name. A missing one reads as empty, which the callers then refuse as an
// unknown id.
std::string Value(const Api::Values& values, std::string_view name) {
    const auto found = std::ranges::find(values, name, &Api::Values::value_type::first);
    return found == values.end() ? std::string() : found->second;
}

// The whole text has to be a number that fits an int: "12" gives 12, while "", "12a" and an
// overflowing number give the fallback.
int Number(std::string_view text, int fallback) {
    int value = fallback;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

HttpAnswer Refused(std::string_view reason) {
    return Api::Error(422, "invalid_params", 0, reason);
}

// Returns a copy, so a caller that changes it has to write it back. A missing value, unreadable
// text and JSON that is not an array all read as no gifts.
Json GiftsOf(Store& store, const std::string& relationshipId) {
    const Json gifts = ParseJson(store.UserValue(Keeper, Key(relationshipId)).value_or("[]")).value_or(Json::array());
    return gifts.is_array() ? gifts : Json::array();
}

bool IsIn(const Store::Relationship& relationship, const std::string& userId) {
    return relationship.UserA == userId || relationship.UserB == userId;
}

// The product of a gift, as the catalogue's products list writes it, with what it pays.
struct Product {
    // Copied into the gift by Send, so the history shows the product as it was when sent.
    Json Record;
    // 0 for a product that pays no chips; Obtain then leaves the balance alone.
    int Chips = 0;
    // Empty for a product that is not a booster.
    std::string BoosterId;
};

std::optional<Product> FindProduct(Store& store, std::string_view codename) {
    // The cup is answered before the catalogue is built. It leaves Chips at 0 and BoosterId empty,
    // so obtaining one changes only the gift's state.
    if (codename == "coffee_cup")
        return Product{.Record = {{"id", "pc1"},
                                  {"type", "virtual"},
                                  {"codename", "coffee_cup"},
                                  {"category", "coffee_cup"},
                                  {"price_chips", 0}}};
    const Json catalogue = StoreApi(store).Catalogue();
    for (const Json& product : catalogue["products"]) {
        if (product.value("codename", "") != codename)
            continue;
        const std::string category = product.value("category", "");
        Product found{.Record = product};
        // The amount is taken from the pack with the same codename; without such a pack Chips
        // stays 0.
        if (category == "currency_pack") {
            for (const Json& pack : catalogue["currency_packs"])
                if (pack.value("codename", "") == codename)
                    found.Chips = pack.value("chips", 0);
        } else if (category == "booster") {
            for (const Json& booster : catalogue["boosters"])
                if (booster.value("codename", "") == codename)
                    found.BoosterId = booster.value("id", "");
        } else {
            // Other categories cannot be sent as valuable gifts. The search goes on, as a later
            // product may carry the same codename.
            continue;
        }
        return found;
    }
    return std::nullopt;
}

} // namespace

std::string ValuableGiftsApi::Send(const std::string& relationshipId, const std::string& senderId,
                                   const std::string& codename, int status, std::int64_t secondsAgo) {
    const auto relationship = _store.FindRelationship(relationshipId);
    const auto product = FindProduct(_store, codename);
    // Checked before anything is written, so a refused gift leaves the store as it was.
    if (!relationship || !IsIn(*relationship, senderId) || !product)
        return {};
    Json gifts = GiftsOf(_store, relationshipId);
    // The number is the gift's place in the array, counted from 1: the third gift of relationship
    // "7" is "7-3". This stays unique because gifts are only appended here, never removed. Obtain
    // cuts the id at its first "-", so a relationship's id must hold none.
    const std::string id = relationshipId + "-" + std::to_string(gifts.size() + 1);
    const std::string when = DateText(_now() - secondsAgo);
    // `obtained` and `status` tell the same state twice and have to change together, as Obtain
    // does. The recipient is whichever of the two users is not the sender.
    gifts.push_back({{"id", id},
                     {"obtained", status == Obtained},
                     {"status", status},
                     {"sender_id", senderId},
                     {"recipient_id", relationship->UserA == senderId ? relationship->UserB : relationship->UserA},
                     {"product_id", product->Record["id"]},
                     {"product", product->Record},
                     {"inserted_at", when},
                     {"updated_at", when}});
    _store.SetUserValue(Keeper, Key(relationshipId), WriteJson(gifts));
    return id;
}

int ValuableGiftsApi::Waiting(Store& store, const std::string& relationshipId, const std::string& userId) {
    const Json gifts = GiftsOf(store, relationshipId);
    // A gift without a status reads as 0 and is not counted.
    return static_cast<int>(std::ranges::count_if(gifts, [&](const Json& gift) {
        return gift.value("recipient_id", "") == userId && gift.value("status", 0) == Sended;
    }));
}

void ValuableGiftsApi::SeedDemo() {
    const auto users = _store.FirstUsers(2);
    if (users.size() < 2)
        return;
    const std::string& first = users[0].Id;
    const std::string& second = users[1].Id;
    std::optional<Store::Relationship> friends;
    for (const Store::Relationship& relationship : _store.Relationships(first))
        if (IsIn(relationship, second))
            friends = relationship;
    if (!friends)
        friends = _store.AddRelationship(first, second);
    // Makes a repeated call harmless: once the relationship has any gift, nothing is added.
    if (!GiftsOf(_store, friends->Id).empty())
        return;
    constexpr std::int64_t day = 86400;
    // Sent from the oldest to the newest, because Messages lists the array in its stored order.
    // The first gift is recorded as obtained already, and Send pays nothing for it. With all four
    // products found, two gifts then wait for the first user and one for the second.
    Send(friends->Id, second, "booster_counted", Obtained, 9 * day);
    Send(friends->Id, first, "coffee_cup", Sended, 5 * day);
    Send(friends->Id, second, "chips_small", Sended, 2 * day);
    Send(friends->Id, second, "coffee_cup", Sended, day);
}

HttpAnswer ValuableGiftsApi::Messages(const User& user, const std::string& relationshipId) {
    const auto relationship = _store.FindRelationship(relationshipId);
    // Only the session's own relationships.
    if (!relationship || !IsIn(*relationship, user.Id))
        return Refused("no such relationship");
    Json list = Json::array();
    // Each gift becomes one entry of the list with an empty text; the sender stands as the
    // speaker, and the gift itself is nested whole.
    for (const Json& gift : GiftsOf(_store, relationshipId))
        list.push_back({{"speaker_id", gift["sender_id"]},
                        {"message", ""},
                        {"inserted_at", gift["inserted_at"]},
                        {"valuable_gift_id", gift["id"]},
                        {"valuable_gift", gift}});
    return {200, WriteJson(Json{{"data", {{"list", std::move(list)}}}})};
}

HttpAnswer ValuableGiftsApi::Obtain(const User& user, const std::string& giftId, Games* games) {
    // "7-3" gives "7". An id without "-" would come through whole here, so the next statement
    // refuses it without asking the store.
    const std::string relationshipId = giftId.substr(0, giftId.find('-'));
    const auto relationship =
        giftId.find('-') == std::string::npos ? std::nullopt : _store.FindRelationship(relationshipId);
    if (!relationship || !IsIn(*relationship, user.Id))
        return Refused("no such valuable gift");
    Json gifts = GiftsOf(_store, relationshipId);
    // `found` points into `gifts`, so the changes made through it below are part of the array that
    // is written back.
    const auto found = std::ranges::find_if(gifts, [&](const Json& gift) { return gift.value("id", "") == giftId; });
    if (found == gifts.end())
        return Refused("no such valuable gift");
    // Once, by its recipient, while it waits.
    if (found->value("recipient_id", "") != user.Id)
        return Api::Error(403, "forbidden", 0, "the gift is not the user's");
    if (found->value("status", 0) != Sended)
        return Refused("the gift does not wait to be obtained");
    // Looked up afresh by codename. When the catalogue no longer has the product, the gift is
    // still marked as obtained but pays nothing.
    const auto product = FindProduct(_store, (*found)["product"].value("codename", ""));
    std::vector<Store::UserValueChange> changes;
    if (product && product->Chips > 0) {
        // The balance is stored as text. A user with none, or with one that is not a number,
        // counts from StartChips; a stored "0" stays 0.
        const int chips = Number(_store.UserValue(user.Id, "chips").value_or(""), DemoApi::StartChips);
        changes.push_back({user.Id, "chips", std::to_string(chips + product->Chips)});
    }
    if (product && !product->BoosterId.empty()) {
        Json boosters = ParseJson(_store.UserValue(user.Id, "boosters").value_or("[]")).value_or(Json::array());
        if (!boosters.is_array())
            boosters = Json::array();
        // User "5" obtaining gift "7-3" gets the booster "5v7-3". A gift is obtained once, so the
        // id does not repeat.
        boosters.push_back({{"id", user.Id + "v" + giftId},
                            {"booster_id", product->BoosterId},
                            {"size", 1},
                            {"active", 0},
                            {"end_date", ""}});
        changes.push_back({user.Id, "boosters", WriteJson(boosters)});
    }
    (*found)["status"] = Obtained;
    (*found)["obtained"] = true;
    (*found)["updated_at"] = DateText(_now());
    const Json obtained = *found;
    changes.push_back({Keeper, Key(relationshipId), WriteJson(gifts)});
    // What it pays and its state change together.
    _store.SetUserValues(changes);
    // Told after the store has changed, so a client that asks again at once gets the new state.
    // Without `games` nobody is told.
    if (games)
        for (const std::string& id : {relationship->UserA, relationship->UserB})
            games->NotifyUser(id, FriendsChanged, Json{{"event_data", Json::object()}});
    return {200, WriteJson(obtained)};
}

std::optional<HttpAnswer> ValuableGiftsApi::Handle(const HttpCall& call, const std::optional<User>& user,
                                                   const Api::Values& values, Games* games) {
    const bool messages = call.Method == "POST" && call.Path == "/api/relationships/msgs";
    const bool obtain = call.Method == "POST" && call.Path == "/api/purchase/valuable_gift_obtain";
    // Comes before the check of the user, so a call that belongs to others gets none here and not
    // a 401.
    if (!messages && !obtain)
        return std::nullopt;
    if (!user)
        return Api::Error(401, "unauthorized", 0, "the token is not valid");
    if (messages)
        return Messages(*user, Value(values, "relationship_id"));
    return Obtain(*user, Value(values, "valuable_gift_id"), games);
}

} // namespace qv::server
