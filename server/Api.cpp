/*
 * Turns one HTTP request into one answer for accounts, sessions, rating games and free rooms, and
 * hands other paths to helper APIs that share the same store. `Start` branches on method and path;
 * the first handler that gives an answer ends the search, and a path that none of them takes gets
 * 404. Email sign-up and sign-in come back as a `SlowCall`, whose two halves share a result
 * through a `shared_ptr`, and `Handle` runs both halves in place. Sign-ins and sign-ups end in
 * `Session`, which issues a token, and later calls bring that token back to `UserOf`. The map of
 * checked tokens has no lock, so calls into `UserOf` must not overlap.
 */
#include "server/Api.h"

#include "server/Bank.h"
#include "server/DemoApi.h"
#include "server/Games.h"
#include "server/ShopApi.h"
#include "server/FriendsApi.h"
#include "server/ReportsApi.h"
#include "server/SocialApi.h"
#include "server/SkinsApi.h"
#include "server/StoreApi.h"
#include "server/ValuableGiftsApi.h"

#include "core/settings/GameSettings.h"
#include "platform/data/Encoding.h"
#include "platform/data/Json.h"
#include "platform/text/Strings.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace qv::server {

using namespace platform;

namespace {

using Values = Api::Values;

// In seconds, 172800: how far ahead of the server's clock a device's signed request may set its
// expiry.
constexpr std::int64_t MaxDeviceLifetime = 2 * 24 * 3600;

constexpr int DemoDivisionSize = 40; // Seeded players beside the three named ones.

// The rating values, in per cent, of the two kinds of rating game; both bet `Bank::RatingBet`.
constexpr int RatingFullRating = 150;
constexpr int RatingShortRating = 100;

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The lambda takes an unsigned char because `tolower` is undefined for negative values, which
    // bytes above 127 would be where char is signed.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Flattens a JSON value to the text a form would carry: the string "5" and the number 5 both give
// 5, true gives true, and null gives empty text, which callers can't tell from a missing field.
// Arrays and objects stay as JSON text.
std::string Text(const Json& value) {
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_null())
        return "";
    return value.dump();
}

std::string FormDecode(std::string_view text) {
    std::string spaced(text);
    // Plus signs become spaces before the percent decoding, so that an encoded plus survives:
    // `a+b%2Bc` gives `a b+c`.
    std::ranges::replace(spaced, '+', ' ');
    return PercentDecode(spaced);
}

// The value of `name="..."` in a header value such as a content disposition.
std::optional<std::string> Parameter(std::string_view header, std::string_view name) {
    for (std::string_view part : Split(header, ';')) {
        while (!part.empty() && part.front() == ' ')
            part.remove_prefix(1);
        // The character after the name must be an equals sign, so a search for `name` passes over
        // `name*=...`. The size is tested first, which keeps the index in range.
        if (!part.starts_with(name) || part.size() <= name.size() || part[name.size()] != '=')
            continue;
        std::string_view value = part.substr(name.size() + 1);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        return std::string(value);
    }
    return std::nullopt;
}

// The named parts of a multipart body; the file parts count by their field name.
Values MultipartValues(std::string_view body, std::string_view boundary) {
    Values values;
    const std::string delimiter = "--" + std::string(boundary);
    std::size_t at = body.find(delimiter);
    while (at != std::string_view::npos) {
        // `at` now stands just behind a delimiter. Two more dashes there mark the closing one and
        // end the walk.
        at += delimiter.size();
        if (body.substr(at, 2) == "--")
            break;
        const std::size_t headersEnd = body.find("\r\n\r\n", at);
        // The line break before a delimiter belongs to the delimiter, so it is searched for as one
        // piece and stays out of the part's value.
        const std::size_t next = body.find("\r\n" + delimiter, at);
        // A part without a blank line, or without a delimiter after it, ends the walk; the parts
        // read before it are still returned. A blank line found beyond `next` belongs to a later
        // part.
        if (headersEnd == std::string_view::npos || next == std::string_view::npos || headersEnd > next)
            break;
        const std::string_view headers = body.substr(at, headersEnd - at);
        std::optional<std::string> name;
        for (std::string_view line : Split(headers, '\n')) {
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            // The compared header name, colon included, is 20 characters long, hence both 20s.
            // `substr(20)` runs only after those characters matched, so it can't start past the
            // line's end.
            if (Lower(line.substr(0, 20)) == "content-disposition:")
                name = Parameter(line.substr(20), "name");
        }
        if (name)
            values.emplace_back(*name, std::string(body.substr(headersEnd + 4, next - headersEnd - 4)));
        // Skips the line break alone, so that `at` is on the delimiter's dashes again, as the top
        // of the loop expects.
        at = next + 2;
    }
    return values;
}

// Picks the parser by content type and gives each body the same flat list. An unknown type, broken
// JSON or JSON that is no object gives an empty list, so the caller's checks for missing fields
// answer such requests.
Values BodyValues(const HttpCall& call) {
    const std::string type = Lower(call.Header("Content-Type").value_or(""));
    Values values;
    if (type.starts_with("application/json")) {
        const auto tree = ParseJson(call.Body);
        if (tree && tree->is_object())
            for (const auto& [key, value] : tree->items())
                values.emplace_back(key, Text(value));
    } else if (type.starts_with("application/x-www-form-urlencoded")) {
        values = Api::QueryValues(call.Body);
    } else if (type.starts_with("multipart/form-data")) {
        // Reads the header again instead of using `type`, because a boundary is case-sensitive and
        // `type` has been lowered.
        if (const auto boundary = Parameter(call.Header("Content-Type").value_or(""), "boundary"))
            values = MultipartValues(call.Body, *boundary);
    }
    return values;
}

// The first of several equal names wins. A missing name and an empty value both give empty text,
// and the calls below treat them alike.
std::string Value(const Values& values, std::string_view name) {
    const auto found = std::ranges::find(values, name, &Values::value_type::first);
    return found == values.end() ? "" : found->second;
}

std::optional<std::int64_t> Whole(std::string_view text) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be one number that fits: `12` and `-3` pass, while `12a`, ` 12`, `+5`,
    // empty text and anything beyond 64 bits give nothing.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return number;
}

HttpAnswer Ok(const Json& data = Json::object()) {
    return {200, WriteJson(Json{{"data", data}})};
}

// The records of the game calls are read from the top of the answer.
HttpAnswer Plain(const Json& record) {
    return {200, WriteJson(record)};
}

HttpAnswer Unauthorized(std::string_view reason) {
    return Api::Error(401, "unauthorized", 0, reason);
}

// A bot of a table has a public profile of its own, as its seat shows it, taking phrases and gifts.
std::optional<HttpAnswer> BotProfile(const HttpCall& call, const Values& query, Games* games) {
    const bool profile = call.Path == "/api/users/rating";
    // An empty result means "not a bot's profile" and lets `Start` go on to the next handler; it
    // is no error.
    if ((!profile && call.Path != "/api/users/statistics") || !games)
        return std::nullopt;
    const std::string id = Value(query, "id");
    const auto name = games->BotName(id);
    if (!name)
        return std::nullopt;
    if (!profile)
        return Plain({{"user_id", id},
                      {"rating", 0},
                      {"chips", 0},
                      {"league_max", 0},
                      {"division_max", 0},
                      {"games_count", 0},
                      {"wins_count", 0},
                      {"win_streak_max", 0}});
    Json record = Bank::BotProfile(id, *name);
    record["user_gifts"] = Json::array();
    record["chat_settings"] = {
        {"is_game_phrases_allowed", true}, {"is_game_smiles_allowed", true}, {"is_virtual_gifts_allowed", true}};
    return Ok(record);
}

// How a provider's call names the account: by which field, and whether it signs up, signs in or links.
enum class Kind { SignUp, SignIn, Append };
struct ProviderCall {
    std::string_view Path;
    std::string_view Provider;
    // Order matters: `sign_up_vk` takes `access_token` when it is filled and turns to `auth_key`
    // otherwise.
    std::initializer_list<std::string_view> Subject; // The first of these fields that is not empty.
    Kind Does;
};

constexpr std::string_view Users = "/api/users/";

// Paths are given without the `/api/users/` prefix, which `FindProviderCall` strips. Some
// providers have no sign-in row; their sign-up serves returning users too, since `Start` opens a
// session for an identity it already knows. The provider's text is the name under which identities
// are stored, so changing it would cut existing accounts off from their links.
const ProviderCall ProviderCalls[] = {
    {"sign_in_gpg", "gpg", {"id_token"}, Kind::SignIn},
    {"sign_up_gpg", "gpg", {"id_token"}, Kind::SignUp},
    {"append_gpg", "gpg", {"id_token"}, Kind::Append},
    {"sign_in_google", "google", {"id_token"}, Kind::SignIn},
    {"sign_up_google", "google", {"id_token"}, Kind::SignUp},
    {"append_google", "google", {"id_token"}, Kind::Append},
    {"sign_in_fb", "fb", {"access_token"}, Kind::SignIn},
    {"sign_up_fb", "fb", {"access_token"}, Kind::SignUp},
    {"append_fb", "fb", {"access_token"}, Kind::Append},
    {"sign_up_gc", "gc", {"identity"}, Kind::SignUp},
    {"append_gc", "gc", {"identity"}, Kind::Append},
    {"sign_up_vk", "vk", {"access_token", "auth_key"}, Kind::SignUp},
    {"sign_in_vk", "vk", {"auth_key"}, Kind::SignIn},
    {"append_vk", "vk", {"access_token"}, Kind::Append},
    {"sign_up_ok", "ok", {"access_token"}, Kind::SignUp},
    {"append_ok", "ok", {"access_token"}, Kind::Append},
    {"sign_up_apple", "apple", {"id_token"}, Kind::SignUp},
    {"append_apple", "apple", {"id_token"}, Kind::Append},
};

// Gives a pointer into the static table, so nobody has to free it, or null when the path is no
// provider call.
const ProviderCall* FindProviderCall(std::string_view path) {
    if (!path.starts_with(Users))
        return nullptr;
    path.remove_prefix(Users.size());
    const auto found = std::ranges::find(ProviderCalls, path, &ProviderCall::Path);
    return found == std::end(ProviderCalls) ? nullptr : &*found;
}

// A missing header or another scheme gives an empty token. The prefix is matched exactly, with its
// capital and its space: `Bearer abc` gives `abc`.
std::string Bearer(const HttpCall& call) {
    const std::string header = call.Header("Authorization").value_or("");
    constexpr std::string_view prefix = "Bearer ";
    return header.starts_with(prefix) ? header.substr(prefix.size()) : "";
}

// The address was taken while the password was hashed.
struct Taken : std::exception {};

// A new account's name and country are held to the rules of a rename; an empty country is left to the defaults.
std::optional<HttpAnswer> RefusedProfile(const std::string& username, const std::string& country) {
    // The name is judged before the country, so a request with both wrong hears about the name.
    if (const std::string why = DemoApi::WhyNameRefused(username); !why.empty())
        return Api::Error(422, "invalid_params", 14, why);
    if (!country.empty() && !DemoApi::IsCountryCode(country))
        return Api::Error(422, "invalid_params", 0, "the country is no two- or three-letter code");
    return std::nullopt;
}

} // namespace

// If a header is sent twice, the first one counts.
std::optional<std::string> HttpCall::Header(std::string_view name) const {
    const std::string wanted = Lower(name);
    for (const auto& [key, value] : Fields)
        if (Lower(key) == wanted)
            return value;
    return std::nullopt;
}

// Members are built in the order the class declares them, not in the order of this list. `_store`
// and `_now` must therefore stay declared above the helpers, and `_valuable` above `_friends`,
// which gets a reference to it. The lambdas capture `this` and read `_demo` when they are called.
Api::Api(ApiSettings settings, Store& store, const Tokens& tokens, std::function<std::int64_t()> unixNow)
    : _settings(std::move(settings)), _store(store), _tokens(tokens), _now(std::move(unixNow)),
      _demo(std::make_unique<DemoApi>(_store, _now)), _storeCalls(std::make_unique<StoreApi>(_store)),
      _social(std::make_unique<SocialApi>(
          _store, [this](const User& user) { return _demo->Profile(user); }, _now)),
      _shop(std::make_unique<ShopApi>(_store, _now)), _valuable(std::make_unique<ValuableGiftsApi>(_store, _now)),
      _friends(std::make_unique<FriendsApi>(
          _store, [this](const User& user) { return _demo->Profile(user); }, *_valuable)) {}

// Defined here, where the helper types are complete; the header only declares them, and
// `unique_ptr` can't delete an incomplete type.
Api::~Api() = default;

Values Api::QueryValues(std::string_view query) {
    Values values;
    for (std::string_view pair : Split(query, '&')) {
        if (pair.empty())
            continue;
        // Only the first equals sign splits a pair, and the split comes before decoding, so an
        // encoded `&` or `=` stays inside its value. For example `a=1&&b&c=x=y` gives a as 1, b as
        // empty text and c as `x=y`.
        const std::size_t equals = pair.find('=');
        values.emplace_back(FormDecode(pair.substr(0, equals)),
                            equals == std::string_view::npos ? "" : FormDecode(pair.substr(equals + 1)));
    }
    return values;
}

HttpAnswer Api::Error(int status, std::string_view name, int code, std::string_view reason) {
    return {status, WriteJson(Json{{"error", name}, {"code", code}, {"reason", reason}, {"event", ""}})};
}

std::string Api::RevokedKey(std::string_view token) {
    // The key is built from the token's SHA-256 instead of the token. Stored revocations are found
    // by this exact text, so a changed prefix or encoding would make revoked tokens count again.
    return "revoked token " + Base64Encode(Sha256(token));
}

// Gives nothing for a token that fails the check, has expired or was revoked. A ban is not looked
// at here: callers that care ask `IsBanned`.
std::optional<User> Api::UserOf(std::string_view token) {
    // A token checked once is known by its bytes until it expires: its signature is not checked again. Whether it
    // was revoked is asked of the store each time.
    const std::int64_t now = _now();
    auto known = _checked.find(token);
    if (known == _checked.end() || known->second.Expires <= now) {
        const auto claims = _tokens.Check(token, now);
        if (!claims)
            return std::nullopt;
        // Clearing makes `known` invalid, which does no harm because the next statement sets it
        // anew.
        if (_checked.size() >= CheckedTokens)
            _checked.clear();
        // Assigns as well as inserts, since an expired entry for the same token may still be in
        // the map.
        known = _checked.insert_or_assign(std::string(token), Checked{claims->Subject, claims->Expires, RevokedKey(token)})
                    .first;
    }
    // The mere presence of the value revokes the token, whatever its text.
    if (_store.UserValue(known->second.Subject, known->second.RevokedKey))
        return std::nullopt;
    return _store.FindUser(known->second.Subject);
}

bool Api::IsBanned(const User& user) {
    // An account without the value counts as not banned.
    return _store.UserValue(user.Id, "banned").value_or("0") == "1";
}

void Api::Seed() {
    // Any existing user stops the seeding, so calling this at each start adds no second set of
    // accounts.
    if (_store.CountUsers() > 0) {
        _demo->DrawAvatars(); // A store seeded before the faces were drawn gets them.
        return;
    }
    for (const char* name : {"Anna", "Boris", "Vera", "Dmitri"})
        _store.CreateUser(name, "GE");
    _demo->SeedProfiles();
    _valuable->SeedDemo();
    // One full division (gold, the second) for the tops and the hall of fame, with ratings from 1000 up.
    static constexpr const char* First[] = {"Lev", "Mira", "Oleg", "Nino", "Ira", "Gia", "Tom", "Eka"};
    static constexpr const char* Second[] = {"", "na", "ko", "li", "ra"};
    static constexpr const char* Countries[] = {"RUS", "GEO", "USA", "ARM", "DEU"};
    for (int i = 0; i < DemoDivisionSize; ++i) {
        // The two indexes run through all 8 x 5 pairs, so the 40 names are distinct; a larger
        // division would repeat them. For i = 9 the name is `Mira` + `na` and the country is
        // `DEU`.
        const User user = _store.CreateUser(std::string(First[i % 8]) + Second[i / 8 % 5], Countries[i % 5]);
        // Ratings fall by 2 per player: 1080 for the first, 1002 for the last, with no ties.
        _store.SetUserValue(user.Id, "rating", std::to_string(1000 + 2 * (DemoDivisionSize - i)));
    }
}

HttpAnswer Api::Session(int status, const User& user) {
    // The ban is tested here because the sign-in and sign-up branches of `Start` all answer
    // through this method; a banned account gets no new token.
    if (IsBanned(user))
        return Error(401, "banned", 10, "the account is blocked");
    // A missing value, or one that is no whole number, is reported as 0.
    const auto deleteStatus = Whole(_store.UserValue(user.Id, "delete_status").value_or("0"));
    Json data = {{"user_id", user.Id},
                 {"jwt", _tokens.Issue(user.Id, _now())},
                 {"username", user.Username},
                 {"avatar_thumb", ""},
                 {"league", 0},
                 {"division", 1},
                 {"rating", 0},
                 {"legacy_coins", 0},
                 {"legacy_chips", 0},
                 {"delete_status", deleteStatus.value_or(0)}};
    if (!user.IOSSub.empty())
        data["ios_sub"] = user.IOSSub;
    return {status, WriteJson(Json{{"data", data}})};
}

// Does the long work on the calling thread, which blocks until it is done. A caller that must stay
// responsive uses `Start` and runs `Work` elsewhere.
HttpAnswer Api::Handle(const HttpCall& call) {
    auto started = Start(call);
    if (auto* answer = std::get_if<HttpAnswer>(&started))
        return std::move(*answer);
    SlowCall& slow = std::get<SlowCall>(started);
    if (slow.Work)
        slow.Work();
    return slow.Finish();
}

std::variant<HttpAnswer, SlowCall> Api::Start(const HttpCall& call) {
    if (call.Method == "GET") {
        if (call.Path == "/api/version")
            return Ok({{"version", _settings.Version}});
        if (call.Path == "/api/license_terms_version")
            return Ok({{"license_terms_version", _settings.LicenseTermsVersion}});
        // The running count includes the free games, so they are subtracted to leave the rating
        // games. Without `_games` both counts are 0.
        if (call.Path == "/api/users/current_online")
            return Plain({{"rating_games_count", _games ? _games->RunningCount() - _games->RunningFreeCount() : 0},
                          {"custom_games_count", _games ? _games->RunningFreeCount() : 0},
                          {"rating_game_full_chips_bet", Bank::RatingBet},
                          {"rating_game_short_chips_bet", Bank::RatingBet},
                          {"rating_game_full_rating", RatingFullRating},
                          {"rating_game_short_rating", RatingShortRating}});
        if (call.Path == "/api/users/current_games") {
            const auto user = UserOf(Bearer(call));
            if (!user)
                return Unauthorized("the token is not valid");
            const std::string game = _games ? _games->RunningGameOf(user->Id) : "";
            return Plain({{"rating_game_id", game}});
        }
        // The user may be empty here. The helpers get it as it is, so each one can decide whether
        // its path needs a signed-in user.
        const auto user = UserOf(Bearer(call));
        const Values query = QueryValues(call.Query);
        if (auto answer = _shop->Handle(call, user, query))
            return *answer;
        if (auto answer = _storeCalls->Handle(call, user, query))
            return *answer;
        if (auto answer = _social->Handle(call, user, query, _games))
            return *answer;
        if (auto answer = _friends->Handle(call, user, query, _games))
            return *answer;
        // Stands before `_demo`, so that an id known as a bot's is answered here. Without a valid
        // token the question goes straight on to `_demo`.
        if (user)
            if (auto answer = BotProfile(call, query, _games))
                return *answer;
        if (auto answer = _demo->Handle(call, user, query))
            return *answer;
        return Error(404, "not_found", 0, "no such call");
    }
    if (call.Method != "POST")
        return Error(405, "method_not_allowed", 0, "only GET and POST are served");

    // GET calls have returned by now, so an outdated client can still ask for the version and the
    // licence terms. A missing header is compared as an empty version.
    if (!_settings.MinClientVersion.empty() &&
        GameSettings::CompareVersions(call.Header("client-version").value_or(""), _settings.MinClientVersion) < 0)
        return Error(426, "client_outdated", 9, "the client is too old");

    const Values values = BodyValues(call);
    // Holds `values` by reference and so works only while `Start` runs; the slow calls below copy
    // what they need.
    const auto value = [&](std::string_view name) { return Value(values, name); };
    const std::int64_t now = _now();

    if (call.Path == "/api/users/verify_token") {
        const auto user = UserOf(Bearer(call));
        if (!user)
            return Unauthorized("the token is not valid");
        return IsBanned(*user) ? Error(401, "banned", 10, "the account is blocked") : Ok();
    }

    if (call.Path == "/api/users/sign_up_email") {
        // Lowered here and at sign-in alike, so that an address is found however its letters were
        // typed.
        const std::string email = Lower(value("email"));
        if (email.empty() || value("password").empty() || value("username").empty())
            return Error(422, "invalid_params", 0, "a name, an address and a password are needed");
        if (value("password") != value("password_confirmation"))
            return Error(422, "invalid_params", 0, "the password and its confirmation differ");
        if (auto refused = RefusedProfile(value("username"), value("country")))
            return *refused;
        // Spares the long hash for an address already in use. It doesn't replace the test by
        // `AddEmail`, since another sign-up may finish in between.
        if (_store.FindEmail(email))
            return Error(422, "email_taken", 0, "the address is taken");
        // The hash is long work; the account is made once it is done, unless the address was taken meanwhile.
        auto hash = std::make_shared<std::string>();
        // Everything is captured by value, because both halves run after `Start` has returned and
        // its locals are gone. `Work` writes the hash through the shared pointer, and `Finish` may
        // read it only afterwards.
        return SlowCall{[hash, password = value("password"), rounds = _settings.PasswordRounds] {
                            *hash = HashPassword(password, rounds);
                        },
                        [this, hash, email, username = value("username"), country = value("country")] {
                            std::optional<User> made;
                            try {
                                _store.Transaction([&] {
                                    made = _store.CreateUser(username, country);
                                    // The exception leaves the transaction's body, so that the
                                    // account created a line earlier is not kept without its
                                    // address.
                                    if (!_store.AddEmail(email, made->Id, *hash))
                                        throw Taken();
                                });
                            } catch (const Taken&) {
                                return Error(422, "email_taken", 0, "the address is taken");
                            }
                            return Session(201, *made);
                        }};
    }
    if (call.Path == "/api/users/sign_in_email" || call.Path == "/api/users/auth_email_legacy") {
        const auto account = _store.FindEmail(Lower(value("email")));
        if (!account)
            return Unauthorized("wrong address or password");
        // Starts as false, so a `Finish` without its `Work` would refuse the sign-in.
        auto right = std::make_shared<bool>(false);
        return SlowCall{[right, password = value("password"), hash = account->PasswordHash] {
                            *right = CheckPassword(password, hash);
                        },
                        [this, right, userId = account->UserId] {
                            // The user is read only now, after the check, and an account that has
                            // gone meanwhile gets the same answer as a wrong password.
                            const auto user = *right ? _store.FindUser(userId) : std::nullopt;
                            return user ? Session(200, *user) : Unauthorized("wrong address or password");
                        }};
    }

    if (call.Path == "/api/users/sign_in_silent") {
        const std::string exp = value("exp"), rnd = value("rnd"), sub = value("sub"), sig = value("sig");
        const auto expires = Whole(exp);
        if (!expires || rnd.empty() || sub.empty())
            return Unauthorized("the device's request is incomplete");
        // With now = 1000, expiries from 1001 to 173800 pass.
        if (*expires <= now || *expires > now + MaxDeviceLifetime)
            return Unauthorized("the device's request has expired or lasts too long");
        // The device must hash exactly this text: the three fields in this order, as they were
        // sent, then the key. `exp` goes in as received, not as the parsed number, so a rewritten
        // form of it would not match.
        const std::string expected =
            Base64Encode(Sha256("exp=" + exp + "rnd=" + rnd + "sub=" + sub + _settings.DeviceSignInKey));
        if (!SameBytes(expected, sig))
            return Unauthorized("the device's signature is wrong");
        // Comes after the signature test, so only signatures that matched are remembered. Each one
        // opens a session once; a device needs a fresh request for the next.
        if (!_store.RememberSignature(sig, *expires, now))
            return Unauthorized("the device's request was seen before");
        if (const auto user = _store.ByIdentity("device", sub))
            return Session(200, *user);
        User user;
        _store.Transaction([&] { // The account and its identity, or neither.
            user = _store.CreateUser("Guest");
            _store.Link("device", sub, user.Id);
        });
        return Session(201, user);
    }

    if (call.Path == "/api/users/sign_up_ios_sub") {
        if (!value("username").empty())
            if (auto refused = RefusedProfile(value("username"), ""))
                return *refused;
        // The server draws this profile id itself; the request brings none.
        const std::string profile = Base64UrlEncode(RandomBytes(16));
        User user;
        _store.Transaction([&] {
            user = _store.CreateUser(value("username").empty() ? "Guest" : value("username"));
            _store.Link("ios_sub", profile, user.Id);
        });
        // Read again because `user` was filled before the link was made, and `Session` sends
        // `ios_sub` only when the user it is given has one.
        return Session(201, *_store.FindUser(user.Id));
    }
    if (call.Path == "/api/users/sign_in_ios_sub") {
        const auto user = value("ios_sub").empty() ? std::nullopt : _store.ByIdentity("ios_sub", value("ios_sub"));
        return user ? Session(200, *user) : Unauthorized("no such profile");
    }

    if (call.Path == "/api/rating_game/join" || call.Path == "/api/rating_game/recover") {
        const auto user = UserOf(Bearer(call));
        if (!user)
            return Unauthorized("the token is not valid");
        if (!_games)
            return Error(503, "unavailable", 0, "no games here");
        if (call.Path == "/api/rating_game/recover")
            return _games->RunningGameOf(user->Id) == value("recover_game_id")
                       ? Ok()
                       : Error(404, "not_found", 0, "no such running game of the user");
        // An empty result is reported as too few chips for the bet.
        const auto joined = _games->JoinRating(user->Id, user->Username);
        if (!joined)
            return Error(403, "not_enough_chips", 3, "not enough chips for the bet");
        return Plain(*joined);
    }

    // A path under this prefix that matches none of the calls inside falls through to the handlers
    // further down.
    if (call.Path.starts_with("/api/custom_game/")) {
        const auto user = UserOf(Bearer(call));
        if (!user)
            return Unauthorized("the token is not valid");
        if (!_games)
            return Error(503, "unavailable", 0, "no games here");
        FreeRooms& rooms = _games->Free();
        if (call.Path == "/api/custom_game/create") {
            const auto bet = Whole(value("chips_bet"));
            // Checked before the cast to int below, which would change a larger number. A bet of 0
            // is allowed.
            if (!bet || *bet < 0 || *bet > std::numeric_limits<int>::max())
                return Error(422, "invalid_params", 0, "the bet is no number of chips");
            if (_store.UserValue(user->Id, "delete_status").value_or("0") == "1")
                return Error(404, "no_profile", 4, "the profile is deleted");
            // The negated `empty()` adds 1 for a running game: two waiting rooms and a game count
            // as 3. Reaching `MostRooms` already refuses, since the new room would come on top.
            if (rooms.WaitingRoomsOf(user->Id) + !_games->RunningGameOf(user->Id).empty() >= FreeRooms::MostRooms)
                return Error(409, "too_many_games", 5, "the user sits in too many rooms and games");
            const FreeRooms::Made made = rooms.Create(user->Id, user->Username, value("roomname"),
                                                      static_cast<int>(*bet), value("rules"), value("passcode"));
            // An empty room id is the sign of a refusal. Code 3 becomes 403 with the name the
            // rating join uses, any other code 422.
            if (made.RoomId.empty())
                return Error(made.Code == 3 ? 403 : 422, made.Code == 3 ? "not_enough_chips" : "invalid_params",
                             made.Code, made.Reason);
            return Plain({{"server", "custom_room"}, {"id", made.RoomId}, {"players", Json::array({user->Id})}});
        }
        if (call.Path == "/api/custom_game/list" || call.Path == "/api/custom_game/list_all") {
            // The two list calls differ only in this flag; the filters below apply to both.
            FreeRooms::Filter filter{.Open = call.Path == "/api/custom_game/list"};
            if (!value("gametype").empty()) {
                const auto type = Whole(value("gametype"));
                if (!type || *type < 0 || *type > std::numeric_limits<int>::max())
                    return Error(422, "invalid_params", 0, "the game type is no number");
                filter.GameType = static_cast<int>(*type);
            }
            if (!value("short").empty()) {
                if (value("short") != "0" && value("short") != "1")
                    return Error(422, "invalid_params", 0, "short is neither 0 nor 1");
                filter.Short = value("short") == "1";
            }
            return Plain(rooms.List(user->Id, filter));
        }
        if (call.Path == "/api/custom_game/invite") {
            if (const auto refused =
                    _games->Invite(user->Id, value("other_user_id"), value("room_id"), value("pass_code")))
                return Error(422, "invalid_params", 0, *refused);
            return Ok();
        }
    }

    // A known identity gets a session from sign-up and sign-in alike. They part only when it is
    // unknown: sign-in refuses, sign-up creates the account.
    if (const ProviderCall* provider = FindProviderCall(call.Path)) {
        std::string subject;
        for (std::string_view field : provider->Subject)
            if (subject.empty())
                subject = value(field);
        if (subject.empty())
            return Error(422, "invalid_params", 0, "the provider's token is missing");
        const std::string name(provider->Provider);
        // Linking needs a signed-in user and opens no new session, so it is settled before the
        // lookup by identity.
        if (provider->Does == Kind::Append) {
            const auto user = UserOf(Bearer(call));
            if (!user)
                return Unauthorized("the token is not valid");
            return _store.Link(name, subject, user->Id)
                       ? Ok()
                       : Error(409, "already_linked", 0, "the account is linked to another user");
        }
        if (const auto user = _store.ByIdentity(name, subject))
            return Session(200, *user);
        if (provider->Does == Kind::SignIn)
            return Unauthorized("no such account");
        // Tests the same fallback name that the creation below uses, so the name checked is the
        // name stored.
        if (auto refused = RefusedProfile(value("username").empty() ? "Player" : value("username"), value("country")))
            return *refused;
        // Without a country the account takes the one that the client's pickers start with.
        User user;
        // Account, identity and invitation belong together: an account left without its identity
        // could not be found by the next sign-in. The invitation id is kept for new accounts only.
        _store.Transaction([&] {
            user = _store.CreateUser(value("username").empty() ? "Player" : value("username"),
                                     value("country").empty() ? "RUS" : value("country"));
            _store.Link(name, subject, user.Id);
            if (!value("friend_invite_link_id").empty())
                _store.SetUserValue(user.Id, "friend_invite_link_id", value("friend_invite_link_id"));
        });
        return Session(201, user);
    }
    const auto user = UserOf(Bearer(call));
    // Long work is asked for first, and only for a signed-in user. An empty result passes the call
    // on to the ordinary handlers.
    if (user)
        if (auto slow = _demo->SlowPost(call, *user, values))
            return std::move(*slow);
    // This helper and `SkinsApi` are built anew for each call, so they can't keep state in members
    // between requests, unlike the ones `Api` owns.
    if (auto answer = ReportsApi(_store, _now).Handle(call, user, values))
        return *answer;
    if (auto answer = _shop->Handle(call, user, values))
        return *answer;
    if (auto answer = SkinsApi(_store, *_storeCalls).Handle(call, user, values))
        return *answer;
    if (auto answer = _storeCalls->Handle(call, user, values))
        return *answer;
    if (auto answer = _social->Handle(call, user, values, _games))
        return *answer;
    if (auto answer = _valuable->Handle(call, user, values, _games))
        return *answer;
    if (auto answer = _friends->Handle(call, user, values, _games))
        return *answer;
    if (auto answer = _demo->Handle(call, user, values))
        return *answer;
    return Error(404, "not_found", 0, "no such call");
}

} // namespace qv::server
