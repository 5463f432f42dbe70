/*
 * Answers the shop calls: the catalogue, a user's skins, and purchases of skins and gifts.
 * `Handle` picks the call by method and path, and the purchase methods check everything before
 * they write. The catalogue is built once in memory; the counts of sold series skins are laid over
 * a copy of it from the store on each `Catalogue` call. Balances, owned skins and received gifts
 * are text values of users in the store, read with a fallback when never set. A purchase ends in
 * one `SetUserValues` call, so payment and goods are stored together or not at all.
 */
#include "server/StoreApi.h"

#include "server/DemoApi.h"

#include <algorithm>
#include <charconv>

#include <ctime>

namespace qv::server {

using namespace platform;

namespace {

// Codes sent with the refusals for too small a balance, so that a client can tell them from the
// other 422 answers, which carry 0.
constexpr int NoChips = 6;
constexpr int NoGems = 11;
// The refusal text in `BuyGift` spells this limit out, so change both together.
constexpr int MostGifts = 10;
// Values of the store as a whole are kept under this user id, which no user has.
constexpr const char* StoreOwner = "0";

// The whole text must be a number: "12" gives 12, while "12x", " 12", "+12", empty text and a
// value too large for int all give the fallback.
int Number(std::string_view text, int fallback = 0) {
    int value = fallback;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

// Takes the first value of that name. A missing field gives empty text, so callers cannot tell it
// from one sent empty.
std::string Value(const Api::Values& values, std::string_view name) {
    const auto found = std::ranges::find(values, name, &Api::Values::value_type::first);
    return found == values.end() ? "" : found->second;
}

// Without an argument the body is {"data":{}}, which is how a purchase reports success.
HttpAnswer Data(const Json& data = Json::object()) {
    return {200, WriteJson(Json{{"data", data}})};
}

HttpAnswer Refused(std::string_view reason, int code = 0) {
    return Api::Error(422, "invalid_params", code, reason);
}

Json Names(std::string_view en, std::string_view ru, std::string_view ka) {
    return {{"name_en", en}, {"name_ru", ru}, {"name_ka", ka}};
}

// `more` is merged last, so a key in it replaces an id, codename or priority set here.
Json Item(std::string id, std::string codename, int priority, Json more = Json::object()) {
    Json item = {{"id", std::move(id)}, {"codename", std::move(codename)}, {"priority", priority}};
    item.update(more);
    return item;
}

Json Skin(std::string id, std::string codename, int type, int group, Json more) {
    more["type"] = type;
    more["group"] = group;
    return Item(std::move(id), std::move(codename), 0, std::move(more));
}

// The seeded catalogue; series counts are filled in by `Catalogue`.
const Json& Seeded() {
    // A function-local static: built on the first call, once even when threads race, and then
    // never changed. Pointers that `Find` returns into it therefore stay valid until the program
    // ends.
    static const Json catalogue = [] {
        Json c;
        c["currency_packs"] = Json::array({
            Item("1", "chips_small", 0, {{"chips", 1000}}),
            Item("2", "chips_large", 1, {{"chips", 5000}, {"coins", 100}}),
            Item("3", "gems_small", 2, {{"gems", 50}, {"gems_crossed_out", 60}}),
        });
        c["boosters"] = Json::array({
            Item("1", "booster_counted", 3, {{"size", 5}, {"rating_bonus", 20}, {"protect_regular", true}}),
            Item("2", "booster_timed", 1, {{"duration", 72}, {"rating_bonus", 10}, {"protect_promo", true}}),
            Item("3", "booster_hidden", 2, {{"size", 1}, {"hidden", true}}),
        });
        // A deck names its card back in `linked_skin`, and both carry the same `linked_group`:
        // deck_classic and card_back_classic have 2. A skin with `series_max` must have
        // `series_sold` too, as `Catalogue` reads it as the starting count.
        c["skins"] = Json::array({
            Skin("10", "table_standard", 0, 0, {{"default", true}}),
            Skin("11", "table_blue", 0, 0, {{"price_chips", 800}}),
            Skin("12", "table_teal", 0, 0, {{"price_chips", 400}}),
            Skin("20", "deck_standard", 1, 0,
                 {{"default", true}, {"linked_group", 1}, {"linked_skin", "card_back_standard"}}),
            Skin("21", "deck_classic", 1, 1,
                 {{"price_chips", 300}, {"linked_group", 2}, {"linked_skin", "card_back_classic"}}),
            Skin("30", "card_back_standard", 2, 0, {{"default", true}, {"linked_group", 1}}),
            Skin("31", "card_back_red", 2, 0, {{"price_chips", 200}, {"linked_group", 1}}),
            Skin("32", "card_back_classic", 2, 1, {{"price_chips", 300}, {"price_gems", 5}, {"linked_group", 2}}),
            Skin("33", "card_back_forest", 2, 0, {{"price_chips", 150}, {"linked_group", 1}}),
            Skin("40", "frame_gold", 3, 0, {{"price_gems", 20}, {"series_max", 5}, {"series_sold", 5}}),
            Skin("41", "frame_silver", 3, 0, {{"price_gems", 10}, {"series_max", 5}, {"series_sold", 2}}),
            Skin("42", "frame_wood", 3, 0, {{"price_chips", 500}}),
            Skin("43", "frame_bronze", 3, 1, {{"price_chips", 250}, {"series_max", 5}, {"series_sold", 3}}),
        });
        // Skins are given no names of their own, so the codename serves as the English one.
        for (Json& skin : c["skins"])
            skin.update(Names(skin["codename"].get<std::string>(), "", ""));
        c["cups"] = Json::array({
            Item("50", "cup_spring", 0, Names("Spring cup", "Весенний кубок", "გაზაფხულის თასი")),
            Item("51", "cup_autumn", 1, Names("Autumn cup", "Осенний кубок", "შემოდგომის თასი")),
            Item("52", "cup_winter", 2, Names("Winter cup", "Зимний кубок", "ზამთრის თასი")),
        });
        // Cup pictures by an address relative to the back end, as the client takes them.
        for (Json& cup : c["cups"])
            cup["image"] = "/cups/" + cup["codename"].get<std::string>() + ".png";
        c["achievements"] = Json::array({
            Item("1", "first_win", 0),
            Item("2", "hundred_games", 1, {{"has_progress", true}}),
            Item("3", "secret", 2, {{"hidden", true}}),
            Item("4", "streak_3", 3, {{"group", 1}}),
            Item("5", "streak_10", 4, {{"group", 1}, {"has_progress", true}}),
        });
        const auto gift = [](std::string id, std::string codename, int priority, int price, const char* tag,
                             Json more = Json::object()) {
            // These keys are written over `more`, so an entry's extras can add to them but not
            // replace the price, pack, duration or tag.
            more.update({{"price_chips", price}, {"dlc_pack_id", "3"}, {"duration", 72}, {"tags", Json::array({tag})}});
            return Item(std::move(id), std::move(codename), priority, std::move(more));
        };
        c["virtual_gifts"] = Json::array({
            gift("60", "gift_heart", 0, 20, "romance"),
            gift("61", "gift_flower", 1, 50, "romance"),
            gift("62", "gift_box", 2, 30, "prizes"),
            gift("63", "gift_star", 3, 80, "prizes"),
            gift("64", "gift_cup", 4, 500, "prizes"),
            gift("65", "gift_rose", 5, 100, "romance", {{"hidden", true}}),
        });
        // The table chat's free phrases (type 0) and smiles (type 1); a smile's picture is in its pack.
        const auto phrase = [](std::string id, std::string codename, int priority, const char* tag) {
            return Item(std::move(id), std::move(codename), priority, {{"type", 0}, {"tags", Json::array({tag})}});
        };
        const auto smile = [](std::string id, std::string codename, int priority, const char* pack, const char* tag) {
            return Item(std::move(id), std::move(codename), priority,
                        {{"type", 1}, {"dlc_pack_id", pack}, {"tags", Json::array({tag})}});
        };
        c["chat"] = Json::array({
            phrase("100", "hello", 0, "greetings"),
            phrase("101", "good_luck", 1, "greetings"),
            phrase("102", "well_played", 2, "game"),
            phrase("103", "thanks", 3, "polite"),
            phrase("104", "oops", 4, "game"),
            phrase("105", "hurry", 5, "game"),
            phrase("106", "nice_bid", 6, "game"),
            phrase("107", "sorry", 7, "polite"),
            phrase("108", "bye", 8, "greetings"),
            phrase("109", "wow", 9, "game"),
            smile("200", "smile_happy", 0, "1", "faces"),
            smile("201", "smile_wink", 1, "1", "faces"),
            smile("202", "smile_cool", 2, "1", "faces"),
            smile("203", "smile_love", 3, "2", "faces"),
            smile("204", "smile_surprised", 4, "2", "faces"),
            smile("205", "smile_sad", 5, "1", "moods"),
            smile("206", "smile_angry", 6, "2", "moods"),
        });
        const auto tag = [](const char* id, const char* codename, const char* type, int priority, const char* icon) {
            Json made = {{"id", id}, {"codename", codename}, {"type", type}, {"priority", priority}};
            // The key is left out, rather than sent empty, for a tag without an icon.
            if (*icon)
                made["icon"] = icon;
            return made;
        };
        c["chat_tags"] = Json::array({
            tag("1", "greetings", "phrases", 1, ""),
            tag("2", "game", "phrases", 2, ""),
            tag("3", "polite", "phrases", 3, ""),
            tag("4", "faces", "smiles", 1, "smile_happy"),
            tag("5", "moods", "smiles", 2, "smile_sad"),
            tag("6", "romance", "virtual_gifts", 1, "gift_heart"),
            tag("7", "prizes", "virtual_gifts", 2, "gift_cup"),
        });
        // A product's id names its category too, so that items of two lists with the same id stay apart.
        Json products = Json::array();
        // Run this after the lists are filled: `c[list]` on a missing key makes a null, which
        // loops zero times, and the category would be absent without an error. An item without a
        // chip price is listed with 0, as frame_gold is, which costs gems.
        const auto add = [&](const char* list, const char* category) {
            for (const Json& item : c[list])
                products.push_back({{"id", StoreApi::ProductId(category, item["id"].get<std::string>())},
                                    {"type", "virtual"},
                                    {"codename", item["codename"]},
                                    {"category", category},
                                    {"price_chips", item.value("price_chips", 0)}});
        };
        add("currency_packs", "currency_pack");
        add("boosters", "booster");
        add("skins", "skin");
        add("cups", "cup");
        add("virtual_gifts", "virtual_gift");
        c["products"] = std::move(products);
        return c;
    }();
    return catalogue;
}

// Gives the first match, or null. The pointer leads into `catalogue`, which must outlive it. The
// list must exist, since reading a missing key of a const Json is undefined.
const Json* Find(const Json& catalogue, const char* list, std::string_view codename) {
    for (const Json& item : catalogue[list])
        if (item["codename"] == codename)
            return &item;
    return nullptr;
}

} // namespace

// None means an unknown gift, whereas 0 would be a free one. A hidden gift has its price too:
// gift_rose gives 100.
std::optional<int> StoreApi::GiftPrice(std::string_view codename) {
    const Json* gift = Find(Seeded(), "virtual_gifts", codename);
    if (!gift)
        return std::nullopt;
    return std::max(gift->value("price_chips", 0), 0);
}

// 0 for a phrase such as "hello", 1 for a smile such as "smile_wink". Hidden and deleted items
// look the same as unknown ones.
std::optional<int> StoreApi::ChatType(std::string_view codename) {
    const Json* item = Find(Seeded(), "chat", codename);
    if (!item || item->value("hidden", false) || item->value("deleted", false))
        return std::nullopt;
    return item->value("type", -1);
}

// Null when no booster has the id. The result points into the static catalogue, so it can be kept.
const Json* StoreApi::Booster(std::string_view id) {
    for (const Json& booster : Seeded()["boosters"])
        if (booster["id"] == id)
            return &booster;
    return nullptr;
}

// The stored number is the total sold, with the seeded sales included, not the sales since. For
// frame_silver, seeded with 2, the first purchase stores 3. Until then, or if the text is no
// number, the seeded count holds.
int StoreApi::SeriesSold(const std::string& codename, int seeded) {
    return Number(_store.UserValue(StoreOwner, "series_sold " + codename).value_or(""), seeded);
}

// Works on a copy, so the shared catalogue keeps its seeded counts. Each skin with a series costs
// one read of the store.
Json StoreApi::Catalogue() {
    Json catalogue = Seeded();
    for (Json& skin : catalogue["skins"])
        if (skin.contains("series_max"))
            skin["series_sold"] = SeriesSold(skin["codename"], skin["series_sold"]);
    return catalogue;
}

// Ids 33 and 43 are card_back_forest and frame_bronze in the catalogue. The series number 3
// matches the 3 frames seeded as sold, so the next one bought is number 4.
Json StoreApi::StarterSkins() {
    return Json::array({{{"skin_id", "33"}}, {{"skin_id", "43"}, {"series_num", 3}}});
}

// A user with nothing stored has the starter skins. The first purchase writes them out along with
// the new skin, and from then on the stored list alone counts. Stored text that is not a JSON
// array reads as an empty list. Default skins are not listed unless stored.
Json StoreApi::Owned(const std::string& userId) {
    const auto text = _store.UserValue(userId, "skins");
    if (!text)
        return StarterSkins();
    const auto stored = ParseJson(*text);
    return stored && stored->is_array() ? *stored : Json::array();
}

// Booster 1 becomes "booster:1" and currency pack 1 "currency_pack:1".
std::string StoreApi::ProductId(std::string_view category, std::string_view itemId) {
    return std::string(category) + ":" + std::string(itemId);
}

// None means that the call is not one of these. The catalogue is answered before the user is
// looked at, so it needs no sign-in.
std::optional<HttpAnswer> StoreApi::Handle(const HttpCall& call, const std::optional<User>& user,
                                           const Api::Values& values) {
    const std::string& path = call.Path;
    if (call.Method == "GET" && path == "/api/purchase/products")
        return HttpAnswer{200, WriteJson(Catalogue())};
    // Any method but GET counts as a purchase call. A GET on a purchase path, or a POST on the
    // skins path, gives none.
    const bool ours = call.Method == "GET"
                          ? path == "/api/skins/user_skins"
                          : path == "/api/purchase/internal_skin" || path == "/api/purchase/internal_gift";
    if (!ours)
        return std::nullopt;
    // Comes after the path test, so that a call for other paths gets none rather than a 401. The
    // lines below dereference `user` and rely on this check.
    if (!user)
        return Api::Error(401, "unauthorized", 0, "the token is not valid");
    if (path == "/api/skins/user_skins")
        return UserSkins(*user);
    if (path == "/api/purchase/internal_skin")
        return BuySkin(*user, Value(values, "codename"));
    // Only the gift path is left here. A path added to `ours` needs its own branch above, or it
    // would be taken for a gift purchase.
    return BuyGift(*user, values);
}

HttpAnswer StoreApi::UserSkins(const User& user) {
    return Data(Owned(user.Id));
}

// Checks in order that the skin exists, is not owned, is not sold out and can be paid for, then
// writes the balance, the series count and the list of skins.
HttpAnswer StoreApi::BuySkin(const User& user, const std::string& codename) {
    // Kept in a local because `skin` points into it.
    const Json catalogue = Catalogue();
    const Json* skin = Find(catalogue, "skins", codename);
    if (!skin)
        return Refused("no such skin");
    Json owned = Owned(user.Id);
    const std::string id = (*skin)["id"];
    // Every user has the default skins, though the stored list does not name them, so they are
    // tested apart.
    if (skin->value("default", false) ||
        std::ranges::any_of(owned, [&](const Json& mine) { return mine.value("skin_id", "") == id; }))
        return Refused("the skin is owned already");
    // A maximum of 0 means no series and no limit. frame_gold, seeded with 5 of 5 sold, is
    // refused.
    const int seriesMax = skin->value("series_max", 0);
    const int sold = skin->value("series_sold", 0);
    if (seriesMax > 0 && sold >= seriesMax)
        return Refused("the series is sold out");

    const int gemsPrice = skin->value("price_gems", 0);
    const int chipsPrice = skin->value("price_chips", 0);
    // A gem price wins over a chip price: card_back_classic has both and costs 5 gems, not 300
    // chips.
    const bool inGems = gemsPrice > 0;
    const char* currency = inGems ? "gems" : "chips";
    const int balance = inGems ? Number(_store.UserValue(user.Id, "gems").value_or(""), DemoApi::StartGems)
                               : Number(_store.UserValue(user.Id, "chips").value_or(""), DemoApi::StartChips);
    // Held at 0 or more, so that a negative price could not add to the balance.
    const int price = std::max(inGems ? gemsPrice : chipsPrice, 0);
    if (balance < price)
        return inGems ? Refused("not enough gems", NoGems) : Refused("not enough chips", NoChips);

    Json mine = {{"skin_id", id}};
    std::vector<Store::UserValueChange> changes{{user.Id, currency, std::to_string(balance - price)}};
    if (seriesMax > 0) {
        // Numbers run from 1, so the new one is the count after this sale. frame_bronze with 3
        // sold gives number 4, then 5, and is then sold out.
        mine["series_num"] = sold + 1;
        changes.push_back({StoreOwner, "series_sold " + codename, std::to_string(sold + 1)});
    }
    owned.push_back(mine);
    changes.push_back({user.Id, "skins", WriteJson(owned)});
    // One batch, so that a failure cannot take the money without giving the skin, or use up a
    // series number for nothing.
    _store.SetUserValues(changes);
    return Data();
}

// The buyer pays, and the receiver gets both a raised counter and an entry in the list of gifts.
HttpAnswer StoreApi::BuyGift(const User& user, const Api::Values& values) {
    const Json catalogue = Catalogue();
    // The `product` field holds the gift's codename, not the id that `ProductId` makes.
    const Json* gift = Find(catalogue, "virtual_gifts", Value(values, "product"));
    if (!gift)
        return Refused("no such gift");
    // A missing or malformed count reads as 0 and is refused below. The upper limit also keeps the
    // price small: ten of the dearest gift cost 5000.
    const int count = Number(Value(values, "count"));
    if (count < 1 || count > MostGifts)
        return Refused("a purchase is of 1 to 10 gifts");
    const std::string receiverId = Value(values, "receiver_id");
    if (!_store.FindUser(receiverId))
        return Api::Error(404, "not_found", 4, "no such receiver");
    // Gifts are accepted unless the receiver's value is exactly "0"; one never set counts as "1".
    if (_store.UserValue(receiverId, "virtual_gifts").value_or("1") == "0")
        return Refused("the receiver takes no gifts");
    const int balance = Number(_store.UserValue(user.Id, "chips").value_or(""), DemoApi::StartChips);
    // `GiftPrice` cannot be none here, as the gift was found in a copy of the same catalogue.
    // Three gift_star cost 3 * 80 = 240.
    const int price = *GiftPrice((*gift)["codename"].get<std::string>()) * count;
    if (balance < price)
        return Refused("not enough chips", NoChips);
    // One counter for each kind of gift, which adds up the pieces and not the purchases: 2
    // received and 3 more make 5.
    const std::string received = "gifts received " + (*gift)["codename"].get<std::string>();
    const int before = Number(_store.UserValue(receiverId, received).value_or("0"));
    // The gift lands in the receiver's list for as long as it lasts.
    const std::int64_t now = std::time(nullptr);
    // The duration is in hours, so 72 puts the end 259200 seconds after now.
    const std::int64_t hours = std::max(gift->value("duration", 0), 0);
    // One entry stands for the whole purchase, with its count. The two flags are true only for "1"
    // or "true" in lower case. `sender_id` is stored for an anonymous gift as well.
    Json landed = {{"gift_id", (*gift)["id"]},
                   {"sender_id", user.Id},
                   {"count", count},
                   {"private", Value(values, "private") == "1" || Value(values, "private") == "true"},
                   {"anon", Value(values, "anon") == "1" || Value(values, "anon") == "true"},
                   {"inserted_at", DateText(now)},
                   {"expires_on", DateText(now + hours * 3600)}};
    // `AddGift` supplies the change to the receiver's list as the third element, so that it is
    // stored in the same step as the payment and the counter.
    _store.SetUserValues({{user.Id, "chips", std::to_string(balance - price)},
                          {receiverId, received, std::to_string(before + count)},
                          DemoApi::AddGift(_store, receiverId, std::move(landed))});
    return Data();
}

} // namespace qv::server
