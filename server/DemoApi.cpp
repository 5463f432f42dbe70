#include "server/DemoApi.h"
#include "server/DemoAvatars.h"
#include "server/ShopApi.h"
#include "server/StoreApi.h"
#include "server/ValuableGiftsApi.h"

#include "platform/data/Encoding.h"
#include "platform/graphics/ImageCodec.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>
#include <ctime>

namespace qv::server {

using namespace platform;

namespace {

constexpr int LeagueSpan = 300; // Rating points a league.
constexpr int Divisions = 3;
constexpr int TopSize = 20;
constexpr int HallTopSize = 10; // The hall's top rows of a division.
constexpr int HallAround = 10;  // Rows of the hall's segment on either side of the user.

std::string Value(const Api::Values& values, std::string_view name) {
    const auto found = std::ranges::find(values, name, &Api::Values::value_type::first);
    return found == values.end() ? "" : found->second;
}

bool Has(const Api::Values& values, std::string_view name) {
    return std::ranges::find(values, name, &Api::Values::value_type::first) != values.end();
}

int Number(std::string_view text, int fallback = 0) {
    int value = fallback;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}


HttpAnswer Data(const Json& data = Json::object()) {
    return {200, WriteJson(Json{{"data", data}})};
}

HttpAnswer Invalid(std::string_view reason, int code = 0) {
    return Api::Error(422, "invalid_params", code, reason);
}

std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}


// Empty when the name is fine; a name is refused (code 14) when it is blank, too long, has control characters or
// names the staff.
std::string WhyRefused(const std::string& name) {
    if (name.find_first_not_of(' ') == std::string::npos)
        return "the name is empty";
    if (name.size() > DemoApi::LongestUsername)
        return "the name is too long";
    if (std::ranges::any_of(name, [](unsigned char c) { return c < 0x20 || c == 0x7f; }))
        return "the name has control characters";
    const std::string lower = Lower(name);
    for (const char* word : {"admin", "moderator", "support"})
        if (lower.find(word) != std::string::npos)
            return "the name is not allowed";
    return {};
}

// A picture kept here is served at this path, relative to the back end, which the client takes as such: the address
// stays good whatever port the server has.
std::string OwnPicturePath(const std::string& userId) {
    return "/avatars/" + userId + ".png";
}

// The address a profile carries; one of a kept picture given on a port of this machine before is made relative.
std::string ShownAvatar(const std::string& stored) {
    constexpr std::string_view Loopback = "http://127.0.0.1:";
    if (!stored.starts_with(Loopback))
        return stored;
    const std::size_t path = stored.find('/', Loopback.size());
    return path != std::string::npos && stored.compare(path, 9, "/avatars/") == 0 ? stored.substr(path) : stored;
}

constexpr std::size_t ProfileGifts = 10;

Json Stored(const std::string& text) {
    auto parsed = ParseJson(text);
    return parsed ? *parsed : Json();
}

Json FirstGifts(const Json& gifts, std::size_t count) {
    Json first = Json::array();
    for (std::size_t i = 0; i < gifts.size() && i < count; ++i)
        first.push_back(gifts[i]);
    return first;
}

// A small square picture of one colour with a lighter ring, as a PNG.
std::string StandInPicture(std::uint32_t rgb) {
    Texture texture{.Name = "stand-in", .Width = 64, .Height = 64};
    texture.Pixels.resize(64 * 64 * 4);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const int dx = x - 32, dy = y - 32;
            const bool ring = dx * dx + dy * dy > 22 * 22 && dx * dx + dy * dy < 28 * 28;
            std::uint8_t* pixel = &texture.Pixels[(y * 64 + x) * 4];
            pixel[0] = ring ? 240 : static_cast<std::uint8_t>(rgb >> 16);
            pixel[1] = ring ? 240 : static_cast<std::uint8_t>(rgb >> 8);
            pixel[2] = ring ? 240 : static_cast<std::uint8_t>(rgb);
            pixel[3] = 255;
        }
    const Bytes png = EncodePng(texture);
    return Base64Encode(std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}

bool IsSwitch(const std::string& value) {
    return value == "0" || value == "1";
}

bool IsIn(std::string_view value, std::initializer_list<std::string_view> allowed) {
    return std::ranges::find(allowed, value) != allowed.end();
}

} // namespace

std::string DateText(std::int64_t unixSeconds) {
    const std::time_t time = static_cast<std::time_t>(unixSeconds);
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts);
    return text;
}

const DemoPacks& DemoApi::Packs() {
    if (!_packs)
        _packs.emplace();
    return *_packs;
}

int DemoApi::Rating(const User& user) {
    if (const auto stored = _store.UserValue(user.Id, "rating"))
        return Number(*stored);
    return 1000 + Number(user.Id) * 337 % 1500;
}

int DemoApi::Balance(const std::string& userId, const std::string& currency, int start) {
    return Number(_store.UserValue(userId, currency).value_or(std::to_string(start)), start);
}

Json DemoApi::Profile(const User& user) {
    const auto value = [&](const char* key, const char* fallback) {
        return _store.UserValue(user.Id, key).value_or(fallback);
    };
    const int rating = Rating(user);
    const int league = std::clamp(rating / LeagueSpan, 0, 7);
    const int division = (rating % LeagueSpan) * Divisions / LeagueSpan;
    const auto users = ByRating();
    const auto place = std::ranges::find(users, user.Id, &User::Id) - users.begin() + 1;
    Json profile = {{"id", user.Id},
            {"public_id", "Q" + user.Id},
            {"username", user.Username},
            {"country", _store.Country(user.Id)},
            {"avatar", ShownAvatar(value("avatar", ""))},
            {"avatar_thumb", ShownAvatar(value("avatar", ""))},
            {"coins", Balance(user.Id, "coins", StartCoins)},
            {"chips", Balance(user.Id, "chips", StartChips)},
            {"gems", Balance(user.Id, "gems", StartGems)},
            {"rating", rating},
            {"rating_diff", Number(value("rating_diff", "0"))},
            {"league", league},
            {"division", division},
            // Places from 0, as the back end counts them.
            {"division_rank", place - 1},
            {"total_rank", place - 1},
            {"games_total", 0},
            {"place_1", Number(value("place_1", "0"))},
            {"place_2", Number(value("place_2", "0"))},
            {"place_3", Number(value("place_3", "0"))},
            {"place_4", Number(value("place_4", "0"))},
            {"locale", value("locale", "en")},
            {"selected_cup_id", value("selected_cup_id", "0")},
            {"avatar_frame_id", value("avatar_frame", "-1")},
            {"division_details",
             {{"min", league * LeagueSpan + division * LeagueSpan / Divisions},
              {"max", league * LeagueSpan + (division + 1) * LeagueSpan / Divisions - 1}}},
            {"user_cups", Stored(value("cups", "[]"))},
            {"user_achievements", Stored(value("achievements", "[]"))},
            {"achievement_counters", Stored(value("achievement_counters", "[]"))},
            {"user_boosters", ShopApi::Boosters(_store, user.Id, _now(), false)},
            {"user_gifts", FirstGifts(Gifts(_store, user.Id), ProfileGifts)},
            {"delete_status", value("delete_status", "0")},
            {"is_notifications_allowed", value("notifications", "1") == "1"},
            {"chat_settings",
             {{"is_game_phrases_allowed", value("game_chat", "1") == "1"},
              {"is_game_smiles_allowed", value("game_chat", "1") == "1"},
              {"is_virtual_gifts_allowed", value("virtual_gifts", "1") == "1"}}},
            {"friends_setting",
             {{"show_status_online", value("show_status_online", "1") == "1"},
              {"allow_game_invites", value("allow_game_invites", "1") == "1"},
              {"show_in_the_friends_list", value("show_in_the_friends_list", "1") == "1"},
              {"show_user_in_the_terminal", value("show_user_in_the_terminal", "1") == "1"},
              {"disable_friends_feature", value("disable_friends_feature", "0") == "1"}}}};
    if (const Json promo = Stored(value("promo", "{}")); promo.is_object())
        profile.update(promo);
    return profile;
}

Json DemoApi::Gifts(Store& store, const std::string& userId) {
    Json gifts = Stored(store.UserValue(userId, "gifts").value_or("[]"));
    return gifts.is_array() ? gifts : Json::array();
}

Store::UserValueChange DemoApi::AddGift(Store& store, const std::string& receiverId, Json gift) {
    Json gifts = Gifts(store, receiverId);
    const int next = Number(store.UserValue(receiverId, "gifts counter").value_or("0")) + 1;
    store.SetUserValue(receiverId, "gifts counter", std::to_string(next));
    gift["id"] = receiverId + "-" + std::to_string(next);
    gift["user_id"] = receiverId;
    gifts.insert(gifts.begin(), std::move(gift));
    return {receiverId, "gifts", WriteJson(gifts)};
}

Json DemoApi::Shown(Json gift, const std::string& viewerId) {
    if (gift.value("anon", false) && gift.value("sender_id", "") != viewerId)
        gift["sender_id"] = "0";
    return gift;
}

void DemoApi::SeedProfiles() {
    const auto users = _store.AllUsers();
    if (users.size() < 4)
        return;
    const std::string& anna = users[0].Id;
    const std::string& boris = users[1].Id;
    const std::string& vera = users[2].Id;
    const std::string& dmitri = users[3].Id;
    const std::int64_t now = _now();
    const auto date = [&](std::int64_t daysAgo) { return DateText(now - daysAgo * 86400); };
    const auto set = [&](const std::string& id, const char* key, const Json& value) {
        _store.SetUserValue(id, key, value.is_string() ? value.get<std::string>() : WriteJson(value));
    };
    DrawAvatars();
    for (std::size_t i = 0; i < 4; ++i) {
        set(users[i].Id, "place_1", std::to_string(3 - i % 3));
        set(users[i].Id, "place_2", std::to_string(2 + i));
        set(users[i].Id, "place_3", "2");
        set(users[i].Id, "place_4", "1");
        set(users[i].Id, "achievements", Json::array({{{"achievement_id", "1"}, {"user_id", users[i].Id}, {"size", 1}}}));
        set(users[i].Id, "achievement_counters",
            Json::array({{{"achievement_id", "2"}, {"progress", 20 + 20 * static_cast<int>(i)}}}));
    }
    set(anna, "achievements", Json::array({{{"achievement_id", "1"}, {"user_id", anna}, {"size", 3}},
                                           {{"achievement_id", "5"}, {"user_id", anna}, {"size", 1}}}));
    set(anna, "cups", Json::array({{{"cup_id", "50"}, {"obtained_at", date(60)}},
                                   {{"cup_id", "51"}, {"obtained_at", date(10)}}}));
    set(boris, "cups", Json::array({{{"cup_id", "51"}, {"obtained_at", date(30)}}}));
    set(anna, "promo", {{"promo_game", true}, {"promo_size", 5}, {"promo_type", 1}, {"promo_win_count", 3},
                        {"promo_history", Json::array({1, 0, 1})}});
    set(boris, "rating_diff", "-30");
    set(vera, "virtual_gifts", "0");
    set(anna, "boosters", Json::array({{{"id", anna + "01"}, {"booster_id", "1"}, {"size", 1}, {"active", 1},
                                        {"end_date", ""}}}));
    const auto gift = [&](const std::string& giftId, const std::string& sender, int count, bool anon,
                          std::int64_t daysAgo) {
        return Json{{"gift_id", giftId}, {"sender_id", sender}, {"count", count}, {"private", false},
                    {"anon", anon}, {"inserted_at", date(daysAgo)}, {"expires_on", date(daysAgo - 3)}};
    };
    std::vector<Store::UserValueChange> changes;
    for (const Json& seeded : {gift("60", boris, 2, false, 2), gift("62", dmitri, 1, true, 1),
                               gift("61", boris, 1, false, 1), gift("63", dmitri, 3, false, 0),
                               gift("64", boris, 1, false, 0)}) {
        _store.SetUserValues({AddGift(_store, anna, seeded)});
    }
    _store.SetUserValues({AddGift(_store, boris, gift("60", anna, 1, false, 1))});
}

HttpAnswer DemoApi::UserGifts(const User& viewer, const std::string& userId) {
    if (!_store.FindUser(userId))
        return Api::Error(404, "not_found", 4, "no such profile");
    Json shown = Json::array();
    for (const Json& gift : Gifts(_store, userId))
        shown.push_back(Shown(gift, viewer.Id));
    return Data(shown);
}

HttpAnswer DemoApi::DeleteGift(const User& user, const std::string& giftId) {
    const std::string receiverId = giftId.substr(0, giftId.find('-'));
    if (giftId.find('-') == std::string::npos || !_store.FindUser(receiverId))
        return Api::Error(404, "not_found", 0, "no such gift");
    Json gifts = Gifts(_store, receiverId);
    const auto found = std::ranges::find_if(gifts, [&](const Json& gift) { return gift.value("id", "") == giftId; });
    if (found == gifts.end())
        return Api::Error(404, "not_found", 0, "no such gift");
    // Only the gift's receiver and its sender may delete it.
    if (user.Id != receiverId && user.Id != found->value("sender_id", ""))
        return Api::Error(403, "forbidden", 0, "the gift is neither received nor sent by the user");
    gifts.erase(found);
    _store.SetUserValue(receiverId, "gifts", WriteJson(gifts));
    return Data();
}

void DemoApi::DrawAvatars() {
    const auto users = _store.AllUsers();
    for (std::size_t i = 0; i < users.size() && i < DemoAvatars::Count; ++i) {
        if (!_store.UserValue(users[i].Id, "avatar").value_or("").empty())
            continue; // A picture of the user's own, or drawn before.
        const Bytes png = DemoAvatars::Picture(i);
        const std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
        _store.SetUserValues({{users[i].Id, "avatar_png", Base64Encode(bytes)},
                              {users[i].Id, "avatar", OwnPicturePath(users[i].Id)}});
    }
}

Json DemoApi::ProfileFor(const User& user, const std::optional<User>& viewer) {
    Json profile = Profile(user);
    Json shown = Json::array();
    for (const Json& gift : profile["user_gifts"])
        shown.push_back(Shown(gift, viewer ? viewer->Id : ""));
    profile["user_gifts"] = shown;
    return profile;
}

Json DemoApi::Statistics(const User& user) {
    return {{"user_id", user.Id},
            {"rating", Rating(user)},
            {"chips", std::max(Balance(user.Id, "chips", StartChips), StartChips)},
            {"league_max", std::clamp(Rating(user) / LeagueSpan, 0, 7)},
            {"division_max", 0},
            {"games_count", 0},
            {"wins_count", 0},
            {"win_streak_max", 0}};
}

std::vector<User> DemoApi::ByRating() {
    // Each rating read once: a comparison that read them would ask the store n log n times.
    std::vector<std::pair<int, User>> rated;
    for (User& user : _store.AllUsers()) {
        const int rating = Rating(user);
        rated.emplace_back(rating, std::move(user));
    }
    std::ranges::stable_sort(rated, std::greater<>(), &std::pair<int, User>::first);
    std::vector<User> users;
    users.reserve(rated.size());
    for (auto& [rating, user] : rated)
        users.push_back(std::move(user));
    return users;
}

HttpAnswer DemoApi::Currency(const User& user, const std::string& currency, int start, const Refill* refill,
                             bool recharge) {
    int amount = Balance(user.Id, currency, start);
    int diff = 0;
    std::int64_t wait = 0;
    if (refill) {
        const std::string key = currency + "_refilled_at";
        const std::int64_t last = Number(_store.UserValue(user.Id, key).value_or("0"));
        const std::int64_t now = _now();
        wait = std::max<std::int64_t>(0, last + refill->Every - now);
        if (recharge && wait == 0 && amount < refill->Below) {
            diff = refill->To - amount;
            amount = refill->To;
            _store.SetUserValue(user.Id, currency, std::to_string(amount));
            _store.SetUserValue(user.Id, key, std::to_string(now));
            wait = refill->Every;
        }
    }
    return {200, WriteJson(Json{{"amount", amount},
                                {"diff", diff},
                                {"seconds", wait},
                                {"refill", refill ? refill->To : 0},
                                {"max", refill ? refill->To : 0}})};
}

HttpAnswer DemoApi::Tops(const User& user) {
    const auto users = ByRating();
    Json top20 = Json::array();
    for (std::size_t i = 0; i < users.size() && i < TopSize; ++i)
        top20.push_back(WriteJson(Profile(users[i])));
    const std::int64_t now = _now();
    const std::int64_t today = now - now % 86400;
    // The prizes of the first places, one of each kind between the two tops.
    using Prizes = std::array<std::string, 3>;
    const Prizes daily = {StoreApi::ProductId("currency_pack", "2"), StoreApi::ProductId("currency_pack", "3"),
                          StoreApi::ProductId("booster", "1")};
    const Prizes monthly = {StoreApi::ProductId("cup", "50"), StoreApi::ProductId("booster", "2"),
                            StoreApi::ProductId("currency_pack", "1")};
    const auto temporary = [&](std::int64_t start, std::int64_t days, int scale, const Prizes& prizes) {
        Json list = Json::array();
        Json scores = Json::array();
        int rank = -1;
        for (std::size_t i = 0; i < users.size(); ++i) {
            list.push_back(WriteJson(Profile(users[i])));
            scores.push_back(static_cast<int>(users.size() - i) * scale);
            if (users[i].Id == user.Id)
                rank = static_cast<int>(i);
        }
        return Json{{"user_list", list},
                    {"score_list", scores},
                    {"started_at", DateText(start)},
                    {"finished_at", DateText(start + days * 86400)},
                    {"score", rank < 0 ? 0 : static_cast<int>(users.size() - rank) * scale},
                    {"rank", rank},
                    {"completed", false},
                    {"reward_1_id", prizes[0]},
                    {"reward_2_id", prizes[1]},
                    {"reward_3_id", prizes[2]}};
    };
    return Data({{"rating_top_20", top20},
                 {"temporary_tops", Json::array({temporary(today, 1, 10, daily),
                                                 temporary(today - 10 * 86400, 30, 100, monthly)})}});
}

HttpAnswer DemoApi::Hall(const User& user, int league, int division) {
    // The division's first ten, then the stretch around the user when the user is in it.
    std::vector<Json> members;
    int own = -1;
    for (const User& other : ByRating()) {
        Json profile = Profile(other);
        if (profile["league"] != league || profile["division"] != division)
            continue;
        if (other.Id == user.Id)
            own = static_cast<int>(members.size());
        members.push_back(std::move(profile));
    }
    const int inDivision = static_cast<int>(members.size());
    const int topSize = std::min(inDivision, HallTopSize);
    Json top = Json::array();
    for (int i = 0; i < topSize; ++i)
        top.push_back(WriteJson(members[i]));
    Json segment = Json::array();
    int segmentFirst = topSize;
    if (own >= topSize) {
        segmentFirst = std::max(topSize, own - HallAround);
        for (int i = segmentFirst; i < std::min(inDivision, own + HallAround + 1); ++i)
            segment.push_back(WriteJson(members[i]));
    }
    Json leagues = Json::array();
    for (int i = 0; i < 8; ++i) {
        Json divisions = Json::array();
        for (int d = 0; d < Divisions; ++d)
            divisions.push_back({{"min", i * LeagueSpan + d * LeagueSpan / Divisions},
                                 {"max", i * LeagueSpan + (d + 1) * LeagueSpan / Divisions - 1},
                                 {"index", d}});
        leagues.push_back(
            {{"min", i * LeagueSpan}, {"max", (i + 1) * LeagueSpan - 1}, {"fixed", 0}, {"divisions", divisions}});
    }
    return {200, WriteJson(Json{{"top_first_rank", 1},
                                {"top", top},
                                {"segment_first_rank", segmentFirst + 1},
                                {"segment", segment},
                                {"ladder_details", {{"leagues", leagues}}},
                                {"division_size", inDivision}})};
}

std::optional<HttpAnswer> DemoApi::Handle(const HttpCall& call, const std::optional<User>& user,
                                          const Api::Values& values) {
    if (call.Method == "GET")
        return Get(call, user, values);
    static constexpr std::string_view Paths[] = {
        "/api/users/delete", "/api/users/recover", "/api/users/search", "/api/users/recharge_coins",
        "/api/users/recharge_chips", "/api/users/profile", "/api/users/locale", "/api/users/selected_cup",
        "/api/users/username", "/api/users/country", "/api/users/game_chat", "/api/users/virtual_gifts",
        "/api/users/avatar", "/api/purchase/adid", "/api/notifications/add_fcm",
        "/api/virtual_gifts/delete", "/api/notifications/is_notifications_allowed"};
    if (std::ranges::find(Paths, call.Path) == std::end(Paths))
        return std::nullopt;
    if (!user)
        return Api::Error(401, "unauthorized", 0, "the token is not valid");
    return Post(call, *user, values);
}

std::optional<HttpAnswer> DemoApi::Get(const HttpCall& call, const std::optional<User>& user,
                                       const Api::Values& query) {
    const std::string& path = call.Path;
    if (path == "/api/settings")
        return Data({{"avatar_scale_enabled", true}});
    if (path == "/api/dlc")
        return HttpAnswer{200, WriteJson(Packs().List())};
    if (path.starts_with(DemoPacks::BundlePrefix) && path.ends_with(DemoPacks::BundleSuffix)) {
        const std::string_view codename =
            std::string_view(path).substr(DemoPacks::BundlePrefix.size(), path.size() - DemoPacks::BundlePrefix.size() -
                                                                              DemoPacks::BundleSuffix.size());
        if (const std::string* bundle = Packs().Bundle(codename))
            return HttpAnswer{200, *bundle, "application/x-tar"};
        return Api::Error(404, "not_found", 0, "no such pack");
    }
    if (path.starts_with("/avatars/") && path.ends_with(".png")) {
        const std::string id = path.substr(9, path.size() - 13);
        const auto picture = _store.UserValue(id, "avatar_png");
        const auto bytes = picture ? Base64Decode(*picture) : std::nullopt;
        if (!bytes)
            return Api::Error(404, "not_found", 0, "no such picture");
        return HttpAnswer{200, *bytes, "image/png"};
    }

    if (path.starts_with("/cups/") && path.ends_with(".png")) {
        // A stand-in picture for each cup of the catalogue, its colour from the codename.
        const std::string codename = path.substr(6, path.size() - 10);
        const Json cups = StoreApi(_store).Catalogue()["cups"];
        if (std::ranges::none_of(cups, [&](const Json& cup) { return cup.value("codename", "") == codename; }))
            return Api::Error(404, "not_found", 0, "no such cup");
        std::uint32_t colour = 0x2a1a0a;
        for (const char c : codename)
            colour = colour * 31 + static_cast<unsigned char>(c);
        const auto bytes = Base64Decode(StandInPicture((colour & 0xffffff) | 0xa08000));
        return HttpAnswer{200, *bytes, "image/png"};
    }
    const std::string id = Value(query, "id");
    if (path == "/api/users/rating_light") {
        // Another user's public profile; no session needed.
        const auto other = Has(query, "id") ? _store.FindUser(id) : user;
        if (!other)
            return Api::Error(404, "not_found", 4, "no such profile");
        return Data(ProfileFor(*other, user));
    }
    static constexpr std::string_view Signed[] = {"/api/users/rating", "/api/users/statistics", "/api/top",
                                                  "/api/users/hall", "/api/users/coins", "/api/users/chips",
                                                  "/api/users/gems",
                                                  "/api/purchase/games", "/api/virtual_gifts/user"};
    if (std::ranges::find(Signed, path) == std::end(Signed))
        return std::nullopt;
    if (!user)
        return Api::Error(401, "unauthorized", 0, "the token is not valid");
    if (path == "/api/users/rating" || path == "/api/users/statistics") {
        const auto other = Has(query, "id") ? _store.FindUser(id) : user;
        if (!other)
            return Api::Error(404, "not_found", 4, "no such profile");
        return path == "/api/users/rating" ? Data(ProfileFor(*other, user))
                                           : HttpAnswer{200, WriteJson(Statistics(*other))};
    }
    if (path == "/api/virtual_gifts/user")
        return UserGifts(*user, Has(query, "user_id") ? Value(query, "user_id") : user->Id);
    if (path == "/api/top")
        return Tops(*user);
    if (path == "/api/users/hall")
        return Hall(*user, Number(Value(query, "league")), Number(Value(query, "division")));
    if (path == "/api/users/coins")
        return Currency(*user, "coins", StartCoins, &CoinsRefill, false);
    if (path == "/api/users/chips")
        return Currency(*user, "chips", StartChips, &ChipsRefill, false);
    if (path == "/api/users/gems")
        return Currency(*user, "gems", StartGems, nullptr, false);
    if (path == "/api/purchase/games")
        return HttpAnswer{200, WriteJson(Json{{"games_count", Number(_store.UserValue(user->Id, "games_count")
                                                                         .value_or("0"))}})};
    return std::nullopt;
}

std::optional<HttpAnswer> DemoApi::Post(const HttpCall& call, const User& user, const Api::Values& values) {
    const std::string& path = call.Path;
    const auto value = [&](std::string_view name) { return Value(values, name); };
    const auto set = [&](const char* key, const std::string& text) { _store.SetUserValue(user.Id, key, text); };

    if (path == "/api/purchase/adid") {
        set("adid_android", value("adid_android"));
        return Data();
    }
    if (path == "/api/notifications/add_fcm") {
        if (value("registration_token").empty())
            return Api::Error(422, "invalid", 0, "no registration token");
        set("fcm_token", value("registration_token"));
        return Data();
    }
    if (path == "/api/users/delete" || path == "/api/users/recover") {
        set("delete_status", path == "/api/users/delete" ? "1" : "0");
        return Data();
    }
    if (path == "/api/users/search") {
        const std::string wanted = Lower(value("username"));
        Json found = Json::array();
        for (const User& other : _store.AllUsers())
            if ((!wanted.empty() && Lower(other.Username).find(wanted) != std::string::npos) ||
                (!value("public_id").empty() && value("public_id") == "Q" + other.Id))
                found.push_back(Profile(other));
        return Data(found);
    }
    if (path == "/api/users/recharge_coins")
        return Currency(user, "coins", StartCoins, &CoinsRefill, true);
    if (path == "/api/users/recharge_chips")
        return Currency(user, "chips", StartChips, &ChipsRefill, true);
    if (path == "/api/users/locale") {
        if (!IsIn(value("locale"), {"ru", "en", "ka"}))
            return Invalid("the locale is none of ru, en, ka");
        set("locale", value("locale"));
        return Data();
    }
    if (path == "/api/virtual_gifts/delete")
        return DeleteGift(user, value("user_gift_id"));
    if (path == "/api/users/selected_cup") {
        if (value("cup_id").empty() || value("cup_id").find_first_not_of("0123456789") != std::string::npos)
            return Invalid("the cup id is no number");
        // Only a cup of one's own.
        const Json cups = Stored(_store.UserValue(user.Id, "cups").value_or("[]"));
        if (!cups.is_array() ||
            std::ranges::none_of(cups, [&](const Json& cup) { return cup.value("cup_id", "") == value("cup_id"); }))
            return Invalid("the user has no such cup");
        set("selected_cup_id", value("cup_id"));
        return Data();
    }
    if (path == "/api/users/country") {
        const std::string country = value("country");
        // The client's flags go by three-letter codes, the sign-in providers' by two.
        if (country.size() < 2 || country.size() > 3 ||
            !std::ranges::all_of(country, [](char c) { return c >= 'A' && c <= 'Z'; }))
            return Invalid("the country is no two- or three-letter code");
        _store.SetCountry(user.Id, country);
        return Data();
    }
    if (path == "/api/users/game_chat" || path == "/api/users/virtual_gifts") {
        if (!IsSwitch(value("value")))
            return Invalid("the value is neither 0 nor 1");
        set(path == "/api/users/game_chat" ? "game_chat" : "virtual_gifts", value("value"));
        return Data();
    }
    if (path == "/api/notifications/is_notifications_allowed") {
        if (!IsSwitch(value("value")))
            return Invalid("the value is neither 0 nor 1");
        set("notifications", value("value"));
        return Data();
    }
    // The name and the picture: refused names get code 14, refused pictures code 101.
    const bool multipart = call.Header("Content-Type").value_or("").starts_with("multipart/form-data");
    const auto takeName = [&]() -> std::optional<HttpAnswer> {
        if (const std::string why = WhyRefused(value("username")); !why.empty())
            return Invalid(why, 14);
        return std::nullopt;
    };
    const auto takePicture = [&]() -> std::optional<HttpAnswer> {
        // Kept as PNG, whether it came as PNG or JPEG.
        const std::string picture = value("avatar");
        const auto header = ReadImageHeader(ToBytes(picture));
        const DecodedImage decoded = header ? DecodeImage(ToBytes(picture)) : DecodedImage{};
        if (!decoded.Image)
            return Invalid("the picture is no PNG or JPEG within the limits", 101);
        const std::string png =
            header->Format == ImageFormat::Png ? picture : ToText(EncodePng(*decoded.Image));
        set("avatar_png", Base64Encode(png));
        set("avatar", OwnPicturePath(user.Id));
        return std::nullopt;
    };
    if (path == "/api/users/username" || path == "/api/users/profile") {
        if (auto refused = takeName())
            return refused;
        if (path == "/api/users/profile" && multipart && Has(values, "avatar"))
            if (auto refused = takePicture())
                return refused;
        _store.SetUsername(user.Id, value("username"));
        return Data();
    }
    // "/api/users/avatar": a picture, or the address of one.
    if (multipart) {
        if (auto refused = takePicture())
            return refused;
        return Data();
    }
    const std::string address = value("avatar");
    if (!address.starts_with("https://") || address.size() > 2048)
        return Invalid("the picture's address is no https address", 101);
    set("avatar", address);
    return Data();
}

} // namespace qv::server
