#pragma once

#include "server/Crypto.h"
#include "server/Store.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace qv::server {

class Games;

using Headers = std::vector<std::pair<std::string, std::string>>;

// One HTTP request as the API reads it; the path has lost its query and a doubled leading slash.
struct HttpCall {
    std::string Method;
    std::string Path;
    std::string Query;
    Headers Fields;
    std::string Body;

    // Caseless, as header names are.
    std::optional<std::string> Header(std::string_view name) const;
};

struct HttpAnswer {
    int Status = 200;
    std::string Body;
    std::string ContentType = "application/json";
};

// A call whose long part (a password's hash, a picture's decoding) may run on another thread: `Work` touches neither
// the store nor the server and may be empty; `Finish` answers, on the server's thread, once it has run.
struct SlowCall {
    std::function<void()> Work;
    std::function<HttpAnswer()> Finish;
};

struct ApiSettings {
    std::string Version;
    int LicenseTermsVersion = 1;
    std::string MinClientVersion; // Empty: every client version is served.
    std::string DeviceSignInKey;
    int PasswordRounds = 600000;
};

class DemoApi;
class StoreApi;
class SocialApi;
class ShopApi;
class ValuableGiftsApi;
class FriendsApi;

// The back end's HTTP API over the store.
class Api {
public:
    Api(ApiSettings settings, Store& store, const Tokens& tokens, std::function<std::int64_t()> unixNow);
    ~Api();

    HttpAnswer Handle(const HttpCall& call);
    // The same, but a call with long work gives that work and what answers after it, for a worker to run.
    std::variant<HttpAnswer, SlowCall> Start(const HttpCall& call);

    // The games that the rating calls join.
    void SetGames(Games& games) { _games = &games; }
    // Profiles, ratings and balances.
    DemoApi& Demo() { return *_demo; }
    SocialApi& Social() { return *_social; }
    ValuableGiftsApi& ValuableGifts() { return *_valuable; }
    FriendsApi& Friends() { return *_friends; }

    // The user of a valid token.
    std::optional<User> UserOf(std::string_view token);
    bool IsBanned(const User& user);
    // The user value that marks a token as revoked.
    static std::string RevokedKey(std::string_view token);

    // A few users, so that lists show someone, when the store is new.
    void Seed();

    static HttpAnswer Error(int status, std::string_view name, int code, std::string_view reason);

    // The values of a request's query, form or JSON body; numbers and flags as text.
    using Values = std::vector<std::pair<std::string, std::string>>;
    static Values QueryValues(std::string_view query);

private:
    HttpAnswer Session(int status, const User& user);

    // Tokens already checked, by their text.
    struct Checked {
        std::string Subject;
        std::int64_t Expires = 0;
        std::string RevokedKey;
    };
    static constexpr std::size_t CheckedTokens = 4096; // Forgotten all at once beyond this.
    std::map<std::string, Checked, std::less<>> _checked;

    ApiSettings _settings;
    Store& _store;
    const Tokens& _tokens;
    std::function<std::int64_t()> _now;
    std::unique_ptr<DemoApi> _demo;        // Profiles, tops, balances, settings and packs.
    std::unique_ptr<StoreApi> _storeCalls; // The catalogue, owned skins and purchases.
    std::unique_ptr<SocialApi> _social;    // Rewards and friend invitation links.
    std::unique_ptr<ShopApi> _shop;        // Video chips, boosters and offers.
    std::unique_ptr<ValuableGiftsApi> _valuable; // Valuable gifts between friends.
    std::unique_ptr<FriendsApi> _friends;  // The friends list and its privacy switches.
    Games* _games = nullptr;
};

} // namespace qv::server
