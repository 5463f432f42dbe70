#pragma once

#include "server/Api.h"
#include "server/DemoPacks.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace qv::server {

// "yyyy-MM-ddTHH:mm:ss" in UTC.
std::string DateText(std::int64_t unixSeconds);

// The profile, statistics, tops, balance, settings and content-pack calls of the demo, over the seeded users.
class DemoApi {
public:
    // Chips and coins refill: a balance below `Below` may be raised to `To` once every `Every` seconds.
    struct Refill {
        int Below;
        int To;
        std::int64_t Every;
    };
    static constexpr Refill ChipsRefill{100, 1000, 4 * 3600};
    static constexpr Refill CoinsRefill{50, 500, 4 * 3600};
    static constexpr int StartChips = 1000;
    static constexpr int StartCoins = 0;
    static constexpr int StartGems = 10;
    static constexpr std::size_t LongestUsername = 20;
    static constexpr std::size_t SearchLimit = 50; // Users a search finds at most.
    static constexpr int AvatarSide = 1024;           // Pixels a side of an uploaded picture at most.
    static constexpr std::size_t AvatarBytes = 2 << 20;

    // Empty when a user name may be taken, by a rename or a sign-up; else why not (code 14): blank, too long, with
    // control characters or naming the staff.
    static std::string WhyNameRefused(const std::string& name);
    // Two or three capital letters.
    static bool IsCountryCode(std::string_view country);

    DemoApi(Store& store, std::function<std::int64_t()> unixNow) : _store(store), _now(std::move(unixNow)) {}

    // None when the call is not one of these. `user` is the bearer's.
    std::optional<HttpAnswer> Handle(const HttpCall& call, const std::optional<User>& user, const Api::Values& values);
    // The uploads of a picture, whose decoding is long work; none for any other call.
    std::optional<SlowCall> SlowPost(const HttpCall& call, const User& user, const Api::Values& values);

    // The profile record of a user, as the rating calls give it; games read and change ratings and chips through these.
    platform::Json Profile(const User& user);
    int Rating(const User& user);

    // Seeds the demo's profiles: cups, achievements, a league series, received gifts and pictures, and one user who
    // takes no gifts.
    void SeedProfiles();
    // The drawn faces of the first seeded users, for those who have no picture yet.
    void DrawAvatars();

    // The gifts a user has received, newest first, as stored; and the change that adds one (its id is given).
    static platform::Json Gifts(Store& store, const std::string& userId);
    static Store::UserValueChange AddGift(Store& store, const std::string& receiverId, platform::Json gift);
    // A gift as `viewerId` sees it: an anonymous gift names its sender only to the sender.
    static platform::Json Shown(platform::Json gift, const std::string& viewerId);
    int Balance(const std::string& userId, const std::string& currency, int start);

private:
    std::optional<HttpAnswer> Get(const HttpCall& call, const std::optional<User>& user, const Api::Values& query);
    std::optional<HttpAnswer> Post(const HttpCall& call, const User& user, const Api::Values& values);

    platform::Json Statistics(const User& user);
    HttpAnswer Currency(const User& user, const std::string& currency, int start, const Refill* refill, bool recharge);
    HttpAnswer Tops(const User& user);
    HttpAnswer Hall(const User& user, int league, int division);
    HttpAnswer UserGifts(const User& viewer, const std::string& userId);
    HttpAnswer DeleteGift(const User& user, const std::string& giftId);
    // The profile with its gifts as the viewer sees them.
    platform::Json ProfileFor(const User& user, const std::optional<User>& viewer);

    Store& _store;
    std::function<std::int64_t()> _now;
    // Drawn when first asked for.
    const DemoPacks& Packs();
    std::optional<DemoPacks> _packs;
};

} // namespace qv::server
