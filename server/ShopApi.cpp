/*
 * Answers the shop calls for special offers, video rewards and boosters, keeping each user's state
 * as text values in the store. Handle picks the call by path and method, checks the user and
 * passes the request's values on; none as its result means the call is not one of these. Balances
 * and counters are read with a fallback, so a user with nothing stored gets the starting amounts.
 * Each change is written to the store before the answer is made.
 */
#include "server/ShopApi.h"

#include "server/DemoApi.h"
#include "server/StoreApi.h"

#include <algorithm>
#include <charconv>
#include <ctime>

namespace qv::server {

using namespace platform;

namespace {

constexpr std::int64_t Hour = 3600;
constexpr std::int64_t Day = 24 * Hour;
constexpr const char* CountedBooster = "1";
constexpr const char* TimedBooster = "2";

// The whole text must be a number, or the fallback is returned: "12" gives 12, but "12x", " 12"
// and an empty text do not. The end has to be checked because from_chars accepts "12x" and stops
// at the x.
std::int64_t Number(std::string_view text, std::int64_t fallback = 0) {
    std::int64_t value = fallback;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty() ? value : fallback;
}

// A missing name gives an empty text, the same as an empty value; of a repeated name the first
// counts.
std::string Value(const Api::Values& values, std::string_view name) {
    const auto found = std::ranges::find(values, name, &Api::Values::value_type::first);
    return found == values.end() ? "" : found->second;
}

HttpAnswer Data(const Json& data) {
    return {200, WriteJson(Json{{"data", data}})};
}

// "yyyy-MM-ddTHH:mm:ss" in UTC.
// Seconds since 1970 of such a text; none when it is not one.
std::optional<std::int64_t> UnixOf(const std::string& text) {
    std::tm parts{};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &parts);
    // Text left over after the seconds, such as a "Z", makes the whole date unreadable.
    if (!end || *end != '\0')
        return std::nullopt;
    // Reads the parts as UTC; mktime would shift them by the machine's time zone.
    return static_cast<std::int64_t>(timegm(&parts));
}

} // namespace

// A stored value that is not a JSON array is treated like a missing one. Unless keep is set the
// seed is not written, so its end date, now + 190800 seconds, moves along with each call until
// InstallBooster stores the list.
Json ShopApi::Boosters(Store& store, const std::string& userId, std::int64_t now, bool keep) {
    if (const auto stored = store.UserValue(userId, "boosters"))
        if (const auto parsed = ParseJson(*stored); parsed && parsed->is_array())
            return *parsed;
    // Two counted copies, of 5 and of no uses, and a timed one that ends in 2 days and 5 hours.
    const Json seeded = Json::array({
        {{"id", userId + "-b1"}, {"booster_id", CountedBooster}, {"size", 5}, {"active", 0}, {"end_date", ""}},
        {{"id", userId + "-b2"}, {"booster_id", CountedBooster}, {"size", 0}, {"active", 0}, {"end_date", ""}},
        {{"id", userId + "-b3"},
         {"booster_id", TimedBooster},
         {"size", 0},
         {"active", 0},
         {"end_date", DateText(now + 2 * Day + 5 * Hour)}},
    });
    if (keep)
        store.SetUserValue(userId, "boosters", WriteJson(seeded));
    return seeded;
}

std::optional<HttpAnswer> ShopApi::Handle(const HttpCall& call, const std::optional<User>& user,
                                          const Api::Values& values) {
    const std::string& path = call.Path;
    const bool get = call.Method == "GET";
    // These two are answered ahead of the user check, so they work without a valid token.
    if (!get && path == "/api/special_offers/current")
        return Data(Json::array());
    if (!get && path == "/api/special_offers/inc_views")
        return Data(Json::object());
    // The method is part of the match for the booster paths, while the reward path takes both: GET
    // shows the state, any other method claims.
    const bool ours = path == "/api/ads_reward" || (get && path == "/api/boosters/user_boosters") ||
                      (!get && path == "/api/boosters/install_booster");
    if (!ours)
        return std::nullopt;
    if (!user)
        return Api::Error(401, "unauthorized", 0, "the token is not valid");
    if (path == "/api/ads_reward") {
        if (!get && Value(values, "currency") != "1")
            return Api::Error(422, "invalid_params", 0, "videos pay chips only");
        return AdsReward(*user, !get);
    }
    if (get)
        return Data(Boosters(_store, user->Id, _now()));
    return InstallBooster(*user, Value(values, "slot"), Value(values, "user_booster_id"));
}

// The back end cannot see a video, so it pays at most the window's count of claims.
HttpAnswer ShopApi::AdsReward(const User& user, bool claim) {
    const std::int64_t now = _now();
    const auto last = _store.UserValue(user.Id, "ads_reward_last");
    std::int64_t left = Number(_store.UserValue(user.Id, "ads_reward_counter").value_or(""), VideosPerWindow);
    // The window runs from the last paid claim, not the first, so every claim starts the wait
    // anew. Once it is over the stored counter is ignored; a query does not write the refilled
    // count back.
    if (last && now - Number(*last) >= RechargeHours * Hour)
        left = VideosPerWindow;
    const int chips = static_cast<int>(Number(_store.UserValue(user.Id, "chips").value_or(""), DemoApi::StartChips));
    int diff = 0;
    if (claim) {
        if (left <= 0)
            return Api::Error(422, "invalid_params", 0, "no video is paid before the recharge");
        diff = VideoChips;
        --left;
        // Chips, counter and time go to the store in one call, as they belong together: the
        // counter means nothing without the time that refills it. With one video left, a claim
        // stores 0 and the next is refused until the recharge.
        _store.SetUserValues({{user.Id, "chips", std::to_string(chips + diff)},
                              {user.Id, "ads_reward_counter", std::to_string(left)},
                              {user.Id, "ads_reward_last", std::to_string(now)}});
    }
    // Read again after the claim, so that the answer carries the new time. A user who has never
    // claimed gets no such field.
    const auto paid = _store.UserValue(user.Id, "ads_reward_last");
    Json data = {{"coins", Number(_store.UserValue(user.Id, "coins").value_or(""), DemoApi::StartCoins)},
                 {"chips", chips + diff},
                 {"coins_diff", 0},
                 {"chips_diff", diff},
                 {"ads_reward_value_coins", 0},
                 {"ads_reward_value_chips", VideoChips},
                 {"ads_reward_recharge", RechargeHours},
                 {"ads_reward_counter", left}};
    if (paid)
        data["ads_reward_last"] = DateText(Number(*paid));
    return Data(data);
}

// A copy goes into a slot of 1 to 3 by its owner; the copy's own slot takes it out again.
HttpAnswer ShopApi::InstallBooster(const User& user, const std::string& slotText, const std::string& copyId) {
    // A missing or unreadable slot becomes -1 and is refused below. So is 0, which marks a copy
    // that is in no slot.
    const std::int64_t slot = Number(slotText, -1);
    if (slot < 1 || slot > Slots)
        return Api::Error(422, "invalid_params", 0, "the slot is none of 1 to 3");
    const std::int64_t now = _now();
    Json copies = Boosters(_store, user.Id, now);
    const auto copy = std::ranges::find_if(copies, [&](const Json& c) { return c.value("id", "") == copyId; });
    if (copy == copies.end())
        return Api::Error(404, "not_found", 0, "the user has no such copy");
    Json& mine = *copy;
    // Comes before the check for a copy that has run out, so such a copy can still be taken out of
    // its slot.
    if (mine.value("active", 0) == slot) {
        mine["active"] = 0;
    } else {
        const std::string ends = mine.value("end_date", "");
        const auto endsAt = ends.empty() ? std::nullopt : UnixOf(ends);
        // The catalogue tells the kind: a counted booster has a size, a timed one runs to its copy's end, if any.
        const Json* booster = StoreApi::Booster(mine.value("booster_id", ""));
        // For a booster the catalogue does not know, the copy's end date decides the kind: with
        // one it is timed, without one counted.
        const bool timed = booster ? booster->value("size", 0) <= 0 : !ends.empty();
        // A timed copy has run out from the very second of its end; one without an end does not
        // run out. A counted copy needs at least one use left.
        if (timed ? endsAt && *endsAt <= now : mine.value("size", 0) <= 0)
            return Api::Error(422, "booster_blocked", BoosterBlocked, "the copy has run out");
        // Empties the slot first, so that it holds one copy at most. A copy that sat in another
        // slot simply moves, as its single "active" number is overwritten.
        for (Json& other : copies)
            if (other.value("active", 0) == slot)
                other["active"] = 0;
        mine["active"] = slot;
    }
    _store.SetUserValue(user.Id, "boosters", WriteJson(copies));
    return Data(copies);
}

} // namespace qv::server
