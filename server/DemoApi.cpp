/*
 * Serves the profile, settings, gift, ranking and picture calls from the store, where each user's
 * data lies as text under named keys. Handle sends GET calls to Get and the listed paths of other
 * methods to Post; an empty result means that the path is not handled here. Profile is the centre:
 * it turns the stored values, with a default for each missing one, into the record that the
 * rankings, the search and the rating calls return. Lists such as gifts are JSON text that is
 * read, changed and written back whole. SeedProfiles and DrawAvatars fill the store with sample
 * data through the same keys.
 */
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

// With three divisions a league, each division covers 100 points.
constexpr int LeagueSpan = 300; // Rating points a league.
constexpr int Divisions = 3;
constexpr int TopSize = 20;
constexpr int HallTopSize = 10; // The hall's top rows of a division.
constexpr int HallAround = 10;  // Rows of the hall's segment on either side of the user.

// A missing name and an empty value both give empty text; Has tells them apart. If a name is
// repeated, the first one counts.
std::string Value(const Api::Values& values, std::string_view name) {
    const auto found = std::ranges::find(values, name, &Api::Values::value_type::first);
    return found == values.end() ? "" : found->second;
}

bool Has(const Api::Values& values, std::string_view name) {
    return std::ranges::find(values, name, &Api::Values::value_type::first) != values.end();
}

// The whole text must be a number in range: "12a", empty text and a value too large for int all
// give the fallback.
int Number(std::string_view text, int fallback = 0) {
    int value = fallback;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}


// Puts the answer under "data". Some calls, such as the currencies, the statistics and the hall,
// write their members at the top level and do not use this.
HttpAnswer Data(const Json& data = Json::object()) {
    return {200, WriteJson(Json{{"data", data}})};
}

HttpAnswer Invalid(std::string_view reason, int code = 0) {
    return Api::Error(422, "invalid_params", code, reason);
}

std::string Lower(std::string text) {
    // The character is taken as unsigned because tolower is undefined for negative values, which
    // bytes of UTF-8 text can be.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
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
    // The search starts behind the prefix, so it finds the slash after the port. The 9 in the next
    // line is the length of "/avatars/"; a loopback address with another path stays as it was.
    const std::size_t path = stored.find('/', Loopback.size());
    return path != std::string::npos && stored.compare(path, 9, "/avatars/") == 0 ? stored.substr(path) : stored;
}

// Gifts are stored newest first, so a profile shows the ten latest; the gifts call returns the
// whole list.
constexpr std::size_t ProfileGifts = 10;

// Text that does not parse gives null, so callers that need an array or an object have to test for
// it.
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
            // Compares squared distances to avoid a root: a point 25 pixels from the centre has
            // 625, between 484 and 784, and lies on the ring.
            const bool ring = dx * dx + dy * dy > 22 * 22 && dx * dx + dy * dy < 28 * 28;
            std::uint8_t* pixel = &texture.Pixels[(y * 64 + x) * 4];
            // The shifts take red, green and blue out of one number, and the cast drops the bits
            // above each byte.
            pixel[0] = ring ? 240 : static_cast<std::uint8_t>(rgb >> 16);
            pixel[1] = ring ? 240 : static_cast<std::uint8_t>(rgb >> 8);
            pixel[2] = ring ? 240 : static_cast<std::uint8_t>(rgb);
            pixel[3] = 255;
        }
    const Bytes png = EncodePng(texture);
    // Returned as Base64 text, so a caller that sends the picture has to decode it first.
    return Base64Encode(std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}

bool IsSwitch(const std::string& value) {
    return value == "0" || value == "1";
}

bool IsIn(std::string_view value, std::initializer_list<std::string_view> allowed) {
    return std::ranges::find(allowed, value) != allowed.end();
}

} // namespace

std::string DemoApi::WhyNameRefused(const std::string& name) {
    // True both for empty text and for a name of spaces only.
    if (name.find_first_not_of(' ') == std::string::npos)
        return "the name is empty";
    // Counts bytes, so letters outside ASCII use up the limit faster.
    if (name.size() > LongestUsername)
        return "the name is too long";
    // Bytes of 0x80 and above are let through, which keeps UTF-8 names possible.
    if (std::ranges::any_of(name, [](unsigned char c) { return c < 0x20 || c == 0x7f; }))
        return "the name has control characters";
    // The words are looked for in lower case and anywhere in the name, so "Administrator" is
    // refused, and so is "badminton", which contains "admin".
    const std::string lower = Lower(name);
    for (const char* word : {"admin", "moderator", "support"})
        if (lower.find(word) != std::string::npos)
            return "the name is not allowed";
    return {};
}

// The client's flags go by three-letter codes, the sign-in providers' by two.
bool DemoApi::IsCountryCode(std::string_view country) {
    // Checks only the form: "GB" and "GBR" pass and "gb" does not, but nothing tells whether such
    // a country exists.
    return country.size() >= 2 && country.size() <= 3 &&
           std::ranges::all_of(country, [](char c) { return c >= 'A' && c <= 'Z'; });
}

// Splits a picture upload in two: Work checks and converts the picture without touching the store,
// and Finish writes the result and gives the answer. Any call that uploads no picture returns
// nothing and is left to Post.
std::optional<SlowCall> DemoApi::SlowPost(const HttpCall& call, const User& user, const Api::Values& values) {
    const bool multipart = call.Header("Content-Type").value_or("").starts_with("multipart/form-data");
    const bool profile = call.Path == "/api/users/profile";
    // A multipart profile call without a picture also leaves here, and Post then changes just the
    // name.
    if (!multipart || !(profile || call.Path == "/api/users/avatar") || !Has(values, "avatar"))
        return std::nullopt;
    const std::string username = Value(values, "username");
    // The name is judged before any work on the picture. A refusal has an empty Work, so whoever
    // runs the call must test Work before calling it.
    if (profile)
        if (const std::string why = WhyNameRefused(username); !why.empty())
            return SlowCall{{}, [why] { return Invalid(why, 14); }};
    // Decoded off the server's thread; kept as PNG, whether it came as PNG or JPEG.
    struct Picture {
        std::string Bytes;
        std::string Png;
        std::string Refused;
    };
    // Shared because both steps outlive this call: Work leaves either Png or Refused in it, and
    // Finish reads them. The uploaded bytes are copied in, since values is only a reference.
    auto picture = std::make_shared<Picture>(Picture{Value(values, "avatar"), {}, {}});
    SlowCall slow;
    slow.Work = [picture] {
        const Bytes bytes = ToBytes(picture->Bytes);
        // The header alone gives the size, so an oversized picture is refused before memory is
        // spent on decoding it.
        const auto header = ReadImageHeader(bytes);
        if (!header) {
            picture->Refused = "the picture is no PNG or JPEG";
            return;
        }
        if (header->Width > AvatarSide || header->Height > AvatarSide) {
            picture->Refused = "the picture is larger than " + std::to_string(AvatarSide) + " x " +
                               std::to_string(AvatarSide) + " pixels";
            return;
        }
        // Even a PNG whose own bytes will be kept is decoded once, because a good header may stand
        // before a broken body.
        const DecodedImage decoded = DecodeImage(bytes, {.MaxBytes = AvatarBytes, .MaxSide = AvatarSide});
        if (!decoded.Image) {
            picture->Refused = "the picture does not decode: " + decoded.Error;
            return;
        }
        // A PNG keeps its uploaded bytes and anything else is encoded anew, so the avatar path can
        // serve every kept picture as image/png.
        picture->Png = header->Format == ImageFormat::Png ? std::move(picture->Bytes) : ToText(EncodePng(*decoded.Image));
    };
    // The user's id is copied, since the user object passed in may be gone by the time Finish
    // runs.
    slow.Finish = [this, picture, profile, username, userId = user.Id] {
        if (!picture->Refused.empty())
            return Invalid(picture->Refused, 101);
        // The picture, its path and the name change together, so a profile call never takes effect
        // by half.
        _store.Transaction([&] {
            // Stored as Base64 text, which Get decodes when the picture is asked for.
            _store.SetUserValue(userId, "avatar_png", Base64Encode(picture->Png));
            _store.SetUserValue(userId, "avatar", OwnPicturePath(userId));
            if (profile)
                _store.SetUsername(userId, username);
        });
        return Data();
    };
    return slow;
}

// Gives UTC without a zone mark: 0 becomes "1970-01-01T00:00:00", whose 19 characters fit the
// buffer.
std::string DateText(std::int64_t unixSeconds) {
    const std::time_t time = static_cast<std::time_t>(unixSeconds);
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts);
    return text;
}

const DemoPacks& DemoApi::Packs() {
    // Built on the first request and kept, so the reference returned stays the same on later
    // calls.
    if (!_packs)
        _packs.emplace();
    return *_packs;
}

int DemoApi::Rating(const User& user) {
    return _store.Rating(user.Id);
}

int DemoApi::Balance(const std::string& userId, const std::string& currency, int start) {
    // The start amount stands in twice: when nothing is stored, and when the stored text is no
    // whole number.
    return Number(_store.UserValue(userId, currency).value_or(std::to_string(start)), start);
}

Json DemoApi::Profile(const User& user) {
    // The user's values in one read, not one a key.
    const auto values = _store.UserValues(user.Id);
    // The fallback applies only when the key is missing; a stored empty text is returned as it is.
    const auto value = [&](const char* key, const char* fallback) {
        const auto found = values.find(key);
        return found == values.end() ? std::string(fallback) : found->second;
    };
    const auto balance = [&](const char* currency, int start) {
        return Number(value(currency, std::to_string(start).c_str()), start);
    };
    const int rating = Rating(user);
    // A rating of 750 is league 2, and its division is 150 * 3 / 300 = 1, with details from 700 to
    // 799. From 2100 on the league stays 7.
    const int league = std::clamp(rating / LeagueSpan, 0, 7);
    // The remainder starts again every 300 points, in the last league too: both 2200 and 2500 are
    // division 1 there. Hall collects several spans for that league for this reason.
    const int division = (rating % LeagueSpan) * Divisions / LeagueSpan;
    const auto place = static_cast<int>(_store.Place(user.Id).value_or(0)) + 1;
    Json profile = {{"id", user.Id},
            {"public_id", "Q" + user.Id},
            {"username", user.Username},
            {"country", _store.Country(user.Id)},
            {"avatar", ShownAvatar(value("avatar", ""))},
            {"avatar_thumb", ShownAvatar(value("avatar", ""))},
            {"coins", balance("coins", StartCoins)},
            {"chips", balance("chips", StartChips)},
            {"gems", balance("gems", StartGems)},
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
    // The stored members are merged into the top level of the profile and replace any of the same
    // name. Without a stored promo the empty object adds nothing.
    if (const Json promo = Stored(value("promo", "{}")); promo.is_object())
        profile.update(promo);
    return profile;
}

// The result is an array in every case, empty when nothing is stored or the text is no array, so
// callers can loop over it or insert without a test.
Json DemoApi::Gifts(Store& store, const std::string& userId) {
    Json gifts = Stored(store.UserValue(userId, "gifts").value_or("[]"));
    return gifts.is_array() ? gifts : Json::array();
}

// Returns the new gift list instead of writing it, so the caller can store it together with other
// changes. The caller must store it before adding another gift for the same receiver, or the
// second call would start from the old list and drop the first gift. The counter, in contrast, is
// written at once.
Store::UserValueChange DemoApi::AddGift(Store& store, const std::string& receiverId, Json gift) {
    Json gifts = Gifts(store, receiverId);
    // The counter does not go down when a gift is deleted, so ids are not used again: after "5-3"
    // is deleted, the next gift of user 5 is still "5-4".
    const int next = Number(store.UserValue(receiverId, "gifts counter").value_or("0")) + 1;
    store.SetUserValue(receiverId, "gifts counter", std::to_string(next));
    // DeleteGift finds the receiver from the part before the hyphen, so the form of this id must
    // not change on one side alone.
    gift["id"] = receiverId + "-" + std::to_string(next);
    gift["user_id"] = receiverId;
    // New gifts go to the front, the order FirstGifts depends on.
    gifts.insert(gifts.begin(), std::move(gift));
    return {receiverId, "gifts", WriteJson(gifts)};
}

Json DemoApi::Shown(Json gift, const std::string& viewerId) {
    // The sender of an anonymous gift becomes "0" for everyone but the sender, the receiver
    // included. The gift is a copy, so the stored one keeps the real id.
    if (gift.value("anon", false) && gift.value("sender_id", "") != viewerId)
        gift["sender_id"] = "0";
    return gift;
}

void DemoApi::SeedProfiles() {
    const auto users = _store.FirstUsers(4);
    // With fewer than four users nothing is seeded, not even the avatars.
    if (users.size() < 4)
        return;
    const std::string& anna = users[0].Id;
    const std::string& boris = users[1].Id;
    const std::string& vera = users[2].Id;
    const std::string& dmitri = users[3].Id;
    const std::int64_t now = _now();
    // A negative number of days gives a date in the future, which the gifts below use for their
    // end.
    const auto date = [&](std::int64_t daysAgo) { return DateText(now - daysAgo * 86400); };
    // Text is stored as it is and anything else as JSON. Written as JSON, the text 2 would be
    // stored with quotes, and Number would no longer read it.
    const auto set = [&](const std::string& id, const char* key, const Json& value) {
        _store.SetUserValue(id, key, value.is_string() ? value.get<std::string>() : WriteJson(value));
    };
    DrawAvatars();
    // The first places run 3, 2, 1, 3 and the second places 2, 3, 4, 5 over the four users.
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
        // A gift expires three days after it was given: one from 2 days ago gets date(-1), which
        // is tomorrow.
        return Json{{"gift_id", giftId}, {"sender_id", sender}, {"count", count}, {"private", false},
                    {"anon", anon}, {"inserted_at", date(daysAgo)}, {"expires_on", date(daysAgo - 3)}};
    };
    std::vector<Store::UserValueChange> changes;
    // Listed from the oldest to the newest, because AddGift puts each one in front of the others.
    for (const Json& seeded : {gift("60", boris, 2, false, 2), gift("62", dmitri, 1, true, 1),
                               gift("61", boris, 1, false, 1), gift("63", dmitri, 3, false, 0),
                               gift("64", boris, 1, false, 0)}) {
        // Stored inside the loop, since the next AddGift reads the list again.
        _store.SetUserValues({AddGift(_store, anna, seeded)});
    }
    _store.SetUserValues({AddGift(_store, boris, gift("60", anna, 1, false, 1))});
}

HttpAnswer DemoApi::UserGifts(const User& viewer, const std::string& userId) {
    // Separates an unknown user, who gets 404, from one without gifts, who gets an empty list.
    if (!_store.FindUser(userId))
        return Api::Error(404, "not_found", 4, "no such profile");
    Json shown = Json::array();
    for (const Json& gift : Gifts(_store, userId))
        shown.push_back(Shown(gift, viewer.Id));
    return Data(shown);
}

HttpAnswer DemoApi::DeleteGift(const User& user, const std::string& giftId) {
    // "5-4" belongs to user 5. Without a hyphen this is the whole text, which the next test
    // refuses.
    const std::string receiverId = giftId.substr(0, giftId.find('-'));
    if (giftId.find('-') == std::string::npos || !_store.FindUser(receiverId))
        return Api::Error(404, "not_found", 0, "no such gift");
    // Works on the stored list, not the shown one, so the sender of an anonymous gift is still
    // recognised and may delete it.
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
    // Pictures go by position in the user list, and users beyond the number of pictures get none.
    for (std::size_t i = 0; i < users.size() && i < DemoAvatars::Count; ++i) {
        // Skipping users who already have an avatar makes it possible to run this again without
        // replacing anything.
        if (!_store.UserValue(users[i].Id, "avatar").value_or("").empty())
            continue; // A picture of the user's own, or drawn before.
        const Bytes png = DemoAvatars::Picture(i);
        const std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
        // The picture and its path are written in one call, so the path does not point at a
        // picture that is still to come.
        _store.SetUserValues({{users[i].Id, "avatar_png", Base64Encode(bytes)},
                              {users[i].Id, "avatar", OwnPicturePath(users[i].Id)}});
    }
}

// Profile leaves the real sender ids in its gifts; here each gift passes through Shown for the
// viewer. Without a session the viewer's id is empty text, so anonymous senders appear as "0".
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

// Answers both a look at a balance and a request to fill it up; only recharge set to true can
// change anything. Without a refill rule, as for gems, the wait and the limits are 0.
HttpAnswer DemoApi::Currency(const User& user, const std::string& currency, int start, const Refill* refill,
                             bool recharge) {
    int amount = Balance(user.Id, currency, start);
    int diff = 0;
    std::int64_t wait = 0;
    if (refill) {
        const std::string key = currency + "_refilled_at";
        // A user who was never refilled has 0 here, so the first recharge has no wait.
        const std::int64_t last = Number(_store.UserValue(user.Id, key).value_or("0"));
        const std::int64_t now = _now();
        // With a last refill at 1000, a period of 3600 and a clock of 2000, there are 2600 seconds
        // left. A negative result means the wait is over and becomes 0.
        wait = std::max<std::int64_t>(0, last + refill->Every - now);
        // A balance that is not below the limit gets nothing, and its waiting time does not start
        // either.
        if (recharge && wait == 0 && amount < refill->Below) {
            // Fills up to the target and does not add to it: with a target of 100, a balance of 30
            // gets 70.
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
    // The first 20 by rating head all three lists, so their profiles are written once.
    std::vector<std::string> first;
    // Ids without a user are skipped, so the list can be shorter than the limit.
    for (const std::string& id : _store.Rated(0, TopSize))
        if (const auto other = _store.FindUser(id))
            first.push_back(WriteJson(Profile(*other)));
    // An array of texts: each entry is a whole profile written as JSON inside a string, not an
    // object.
    const Json top20(first);
    const int rated = _store.CountUsers();
    const int rank = static_cast<int>(_store.Place(user.Id).value_or(0));
    const std::int64_t now = _now();
    // Midnight in UTC: 90000 becomes 86400.
    const std::int64_t today = now - now % 86400;
    // The prizes of the first places, one of each kind between the two tops.
    using Prizes = std::array<std::string, 3>;
    const Prizes daily = {StoreApi::ProductId("currency_pack", "2"), StoreApi::ProductId("currency_pack", "3"),
                          StoreApi::ProductId("booster", "1")};
    const Prizes monthly = {StoreApi::ProductId("cup", "50"), StoreApi::ProductId("booster", "2"),
                            StoreApi::ProductId("currency_pack", "1")};
    // Scores come from places, not from play: with 50 users and a scale of 10 the list runs 500,
    // 490, 480, and the user with rank 4, counted from 0, has 460. The score list must keep the
    // order and length of the user list, as the two match by position.
    const auto temporary = [&](std::int64_t start, std::int64_t days, int scale, const Prizes& prizes) {
        Json scores = Json::array();
        for (std::size_t i = 0; i < first.size(); ++i)
            scores.push_back((rated - static_cast<int>(i)) * scale);
        return Json{{"user_list", top20},
                    {"score_list", scores},
                    {"started_at", DateText(start)},
                    {"finished_at", DateText(start + days * 86400)},
                    {"score", (rated - rank) * scale},
                    {"rank", rank},
                    {"completed", false},
                    {"reward_1_id", prizes[0]},
                    {"reward_2_id", prizes[1]},
                    {"reward_3_id", prizes[2]}};
    };
    // The first top runs for the current day. The second always started 10 days before today and
    // lasts 30, so its end moves along and stays 20 days after today's midnight.
    return Data({{"rating_top_20", top20},
                 {"temporary_tops", Json::array({temporary(today, 1, 10, daily),
                                                 temporary(today - 10 * 86400, 30, 100, monthly)})}});
}

HttpAnswer DemoApi::Hall(const User& user, int league, int division) {
    // A division's ratings: one span of them, or for the last league, whose ratings go on, one a league's span.
    std::vector<std::pair<std::size_t, std::size_t>> places; // Runs of places, from the best.
    // A league or division out of range leaves the runs empty; the answer then has no rows but
    // still carries the ladder.
    if (league >= 0 && league < 8 && division >= 0 && division < Divisions) {
        const int highest = _store.HighestRating();
        std::vector<std::pair<int, int>> spans;
        // League 2, division 1 gives the single span 700 to 799. League 7, division 1 gives 2200
        // to 2299, 2500 to 2599 and so on up to the highest rating. A division that starts above
        // the highest rating has no span.
        for (int low = league * LeagueSpan + division * LeagueSpan / Divisions; low <= highest;
             low += LeagueSpan) {
            spans.emplace_back(low, low + LeagueSpan / Divisions - 1);
            if (league < 7)
                break;
        }
        // The spans were collected from the lowest up, and going backwards puts the best places
        // first.
        for (auto span = spans.rbegin(); span != spans.rend(); ++span) {
            // The number of users rated above a span is also the first place in it, counting from
            // 0. With 12 users above 799 and 20 above 699, the span 700 to 799 holds places 12 to
            // 19, a run of 8.
            const std::size_t from = _store.RatedAbove(span->second);
            const std::size_t to = _store.RatedAbove(span->first - 1);
            if (to > from)
                places.emplace_back(from, to - from);
        }
    }
    std::size_t inDivision = 0;
    std::optional<std::size_t> own; // The user's row in the division.
    const std::optional<std::size_t> place = _store.Place(user.Id);
    // Turns the user's overall place into a row of the division. With runs of 3 from place 2 and 5
    // from place 10, place 11 is row 3 + 1 = 4. It stays empty when the user belongs to another
    // division.
    for (const auto& [from, count] : places) {
        if (place && *place >= from && *place < from + count)
            own = inDivision + (*place - from);
        inDivision += count;
    }
    // The profiles of the division's rows from `row` on, at most `count`.
    const auto rows = [&](std::size_t row, std::size_t count) {
        Json list = Json::array();
        for (const auto& [from, size] : places) {
            // Whole runs are skipped until the row falls inside one: row 4 over runs of 3 and 5
            // becomes row 1 of the second.
            if (row >= size) {
                row -= size;
                continue;
            }
            // Asks for no more than is still wanted and no more than the run has left, so it does
            // not reach into places of another division.
            for (const std::string& id : _store.Rated(from + row, std::min(count - list.size(), size - row)))
                if (const auto other = _store.FindUser(id))
                    list.push_back(WriteJson(Profile(*other)));
            // Runs after the first are read from their beginning.
            row = 0;
            if (list.size() >= count)
                break;
        }
        return list;
    };
    const std::size_t topSize = std::min<std::size_t>(inDivision, HallTopSize);
    const Json top = rows(0, topSize);
    Json segment = Json::array();
    std::size_t segmentFirst = topSize;
    // A user within the top rows, or outside this division, gets an empty segment, as the top
    // already shows all there is to show.
    if (own && *own >= topSize) {
        // The segment starts after the top, so no row appears twice. In a division of 100, row 40
        // gives rows 30 to 50, while row 15 gives rows 10 to 25. The comparison before the
        // subtraction keeps the unsigned value from wrapping below 0.
        segmentFirst = std::max<std::size_t>(topSize, *own >= HallAround ? *own - HallAround : 0);
        segment = rows(segmentFirst, std::min(inDivision, *own + HallAround + 1) - segmentFirst);
    }
    Json leagues = Json::array();
    // Uses the same arithmetic as Profile, and the two must agree: league 2 runs from 600 to 899,
    // with divisions from 600, 700 and 800.
    for (int i = 0; i < 8; ++i) {
        Json divisions = Json::array();
        for (int d = 0; d < Divisions; ++d)
            divisions.push_back({{"min", i * LeagueSpan + d * LeagueSpan / Divisions},
                                 {"max", i * LeagueSpan + (d + 1) * LeagueSpan / Divisions - 1},
                                 {"index", d}});
        leagues.push_back(
            {{"min", i * LeagueSpan}, {"max", (i + 1) * LeagueSpan - 1}, {"fixed", 0}, {"divisions", divisions}});
    }
    // Ranks are counted from 1 here, while the profiles count their places from 0.
    return {200, WriteJson(Json{{"top_first_rank", 1},
                                {"top", top},
                                {"segment_first_rank", static_cast<int>(segmentFirst) + 1},
                                {"segment", segment},
                                {"ladder_details", {{"leagues", leagues}}},
                                {"division_size", static_cast<int>(inDivision)}})};
}

std::optional<HttpAnswer> DemoApi::Handle(const HttpCall& call, const std::optional<User>& user,
                                          const Api::Values& values) {
    // Some GET calls work without a session, so Get does its own test for the user.
    if (call.Method == "GET")
        return Get(call, user, values);
    // Every path that Post serves has to be listed here. Post takes whatever its branches leave
    // over as "/api/users/avatar", so a path added only to this list would be treated as a
    // picture's address.
    static constexpr std::string_view Paths[] = {
        "/api/users/delete", "/api/users/recover", "/api/users/search", "/api/users/recharge_coins",
        "/api/users/recharge_chips", "/api/users/profile", "/api/users/locale", "/api/users/selected_cup",
        "/api/users/username", "/api/users/country", "/api/users/game_chat", "/api/users/virtual_gifts",
        "/api/users/avatar", "/api/purchase/adid", "/api/notifications/add_fcm",
        "/api/virtual_gifts/delete", "/api/notifications/is_notifications_allowed"};
    // Comes before the test of the session, so an unknown path is passed back to the caller and
    // not answered with 401.
    if (std::ranges::find(Paths, call.Path) == std::end(Paths))
        return std::nullopt;
    if (!user)
        return Api::Error(401, "unauthorized", 0, "the token is not valid");
    return Post(call, *user, values);
}

std::optional<HttpAnswer> DemoApi::Get(const HttpCall& call, const std::optional<User>& user,
                                       const Api::Values& query) {
    const std::string& path = call.Path;
    // The settings, the packs, the pictures and the public profile come first because they need no
    // session.
    if (path == "/api/settings")
        return Data({{"avatar_scale_enabled", true}});
    if (path == "/api/dlc")
        return HttpAnswer{200, WriteJson(Packs().List())};
    if (path.starts_with(DemoPacks::BundlePrefix) && path.ends_with(DemoPacks::BundleSuffix)) {
        // The codename is what stands between the fixed prefix and suffix of the path.
        const std::string_view codename =
            std::string_view(path).substr(DemoPacks::BundlePrefix.size(), path.size() - DemoPacks::BundlePrefix.size() -
                                                                              DemoPacks::BundleSuffix.size());
        if (const std::string* bundle = Packs().Bundle(codename))
            return HttpAnswer{200, *bundle, "application/x-tar"};
        return Api::Error(404, "not_found", 0, "no such pack");
    }
    if (path.starts_with("/avatars/") && path.ends_with(".png")) {
        // 13 is the length of "/avatars/" and ".png" together, so "/avatars/5.png" gives "5".
        const std::string id = path.substr(9, path.size() - 13);
        const auto picture = _store.UserValue(id, "avatar_png");
        // No kept picture and stored text that does not decode end in the same 404.
        const auto bytes = picture ? Base64Decode(*picture) : std::nullopt;
        if (!bytes)
            return Api::Error(404, "not_found", 0, "no such picture");
        return HttpAnswer{200, *bytes, "image/png"};
    }

    if (path.starts_with("/cups/") && path.ends_with(".png")) {
        // A stand-in picture for each cup of the catalogue, its colour from the codename.
        const std::string codename = path.substr(6, path.size() - 10);
        // Only codenames of the catalogue get a picture; the name alone would be enough to draw
        // one for any text.
        const Json cups = StoreApi(_store).Catalogue()["cups"];
        if (std::ranges::none_of(cups, [&](const Json& cup) { return cup.value("codename", "") == codename; }))
            return Api::Error(404, "not_found", 0, "no such cup");
        // The colour depends on the codename alone, so a cup looks the same on every request. The
        // unsigned arithmetic may wrap, which does no harm here.
        std::uint32_t colour = 0x2a1a0a;
        for (const char c : codename)
            colour = colour * 31 + static_cast<unsigned char>(c);
        // The mask keeps 24 bits, and the bits set afterwards hold red at 0xa0 or more and green
        // at 0x80 or more, so the colour is never dark.
        const auto bytes = Base64Decode(StandInPicture((colour & 0xffffff) | 0xa08000));
        return HttpAnswer{200, *bytes, "image/png"};
    }
    const std::string id = Value(query, "id");
    if (path == "/api/users/rating_light") {
        // Another user's public profile; no session needed.
        const auto other = Has(query, "id") ? _store.FindUser(id) : user;
        // Empty for an unknown id, and also for a call with neither an id nor a session.
        if (!other)
            return Api::Error(404, "not_found", 4, "no such profile");
        return Data(ProfileFor(*other, user));
    }
    static constexpr std::string_view Signed[] = {"/api/users/rating", "/api/users/statistics", "/api/top",
                                                  "/api/users/hall", "/api/users/coins", "/api/users/chips",
                                                  "/api/users/gems",
                                                  "/api/purchase/games", "/api/virtual_gifts/user"};
    // As in Handle, a path outside the list is passed back before the session is tested.
    if (std::ranges::find(Signed, path) == std::end(Signed))
        return std::nullopt;
    if (!user)
        return Api::Error(401, "unauthorized", 0, "the token is not valid");
    if (path == "/api/users/rating" || path == "/api/users/statistics") {
        // Without an id the call is about the user's own record. An id that is given but unknown
        // gives 404 and does not fall back to the user.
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
    // A missing or malformed league or division counts as 0, the lowest.
    if (path == "/api/users/hall")
        return Hall(*user, Number(Value(query, "league")), Number(Value(query, "division")));
    // The last argument is false, so reading a balance never refills it, even when a refill is
    // due.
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
    // Deleting only sets a mark that the profile shows, and recovering clears it; the user's data
    // stays.
    if (path == "/api/users/delete" || path == "/api/users/recover") {
        set("delete_status", path == "/api/users/delete" ? "1" : "0");
        return Data();
    }
    if (path == "/api/users/search") {
        // Both ways of asking, in the order of the ids.
        std::vector<User> users = value("username").empty() ? std::vector<User>()
                                                            : _store.FindUsersNamed(value("username"), SearchLimit);
        // The public id is the one Profile writes, "Q" before the user's id, so "Q12" looks up
        // user 12. A lone "Q" is ignored.
        if (const std::string publicId = value("public_id"); publicId.size() > 1 && publicId.front() == 'Q')
            if (auto other = _store.FindUser(publicId.substr(1)))
                users.push_back(std::move(*other));
        // Compared as numbers, so 9 comes before 10. The conversion throws on text that is no
        // number, so user ids have to be decimal.
        const auto number = [](const User& each) { return std::stoll(each.Id); };
        std::ranges::sort(users, {}, number);
        // A user found both by name and by public id is in the list twice. Only neighbours are
        // compared, so the sort has to come first.
        const auto repeated = std::ranges::unique(users, {}, number);
        users.erase(repeated.begin(), repeated.end());
        Json found = Json::array();
        for (const User& other : users)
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
        // The array test has to come first, since the elements are read as cups only after it.
        if (!cups.is_array() ||
            std::ranges::none_of(cups, [&](const Json& cup) { return cup.value("cup_id", "") == value("cup_id"); }))
            return Invalid("the user has no such cup");
        set("selected_cup_id", value("cup_id"));
        return Data();
    }
    if (path == "/api/users/country") {
        // An accepted country goes through a store call of its own, and Profile reads it back the
        // same way, not from the user's values.
        const std::string country = value("country");
        if (!IsCountryCode(country))
            return Invalid("the country is no two- or three-letter code");
        _store.SetCountry(user.Id, country);
        return Data();
    }
    // Two paths share one check and differ in the key. In the profile "game_chat" controls both
    // the phrases and the smiles.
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
    if (auto slow = SlowPost(call, user, values)) {
        // Here both steps run one after the other on the calling thread. Work is empty when the
        // name was refused, and Finish then gives that answer.
        if (slow->Work)
            slow->Work();
        return slow->Finish();
    }
    // Reached when no picture was uploaded, so a profile call handled here changes only the name.
    if (path == "/api/users/username" || path == "/api/users/profile") {
        if (const std::string why = WhyNameRefused(value("username")); !why.empty())
            return Invalid(why, 14);
        _store.SetUsername(user.Id, value("username"));
        return Data();
    }
    // "/api/users/avatar": the address of a picture.
    const std::string address = value("avatar");
    // An address replaces only the "avatar" value. A picture uploaded before stays stored, but the
    // profile now carries the new address.
    if (!address.starts_with("https://") || address.size() > 2048)
        return Invalid("the picture's address is no https address", 101);
    set("avatar", address);
    return Data();
}

} // namespace qv::server
