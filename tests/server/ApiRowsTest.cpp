/*
 * Checks the HTTP request that each call of HttpWrapper sends and the kind of answer its callback
 * gets. The calls are written as tables of Row, and Check runs each row twice against a scripted
 * server, first with a good answer and then with a failing one. The callback made by Rec, Flag or
 * Res fills an Outcome, while the server's record of requests shows what was sent. Check compares
 * both with the row. The tests at the end cover what does not fit a row: a call that sends
 * nothing, an answer without an id, and the use of the cache.
 */
#include "platform/base/Random.h"
#include "platform/data/Encoding.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/text/Utf8.h"
#include "server/ServerHarness.h"

namespace qv::test {
namespace {

using namespace platform;

// What a call's callback got.
struct Outcome {
    // Empty until the callback has run, which is what Check waits for.
    std::optional<HttpResponseResult> Result;
    std::optional<bool> Record; // Whether a record came, for the calls that give one.
    // Stays empty for calls that give no flag, so that "no flag" and "false" can be told apart.
    std::optional<bool> Flag;
};

// R appears in no parameter, so each row has to spell it out, as in Rec<CurrencyDTO>(o). The
// callback keeps a reference to the outcome, which must therefore outlive the call; Check waits
// for the result before its outcome goes out of scope.
template <class R>
HttpWrapper::RecordCallback<R> Rec(Outcome& o) {
    return [&o](const HttpResponseResult& result, const std::optional<R>& record) {
        o.Result = result;
        // Notes only whether a record came. The rows say nothing about its contents.
        o.Record = record.has_value();
    };
}

// For calls whose callback gets a plain yes or no next to the result. The outcome is held by
// reference, as in Rec.
HttpWrapper::FlagCallback Flag(Outcome& o) {
    return [&o](const HttpResponseResult& result, bool flag) {
        o.Result = result;
        o.Flag = flag;
    };
}

// For calls that report nothing but the result. Record and Flag stay empty, which Shape::Result
// insists on.
HttpWrapper::ResultCallback Res(Outcome& o) {
    return [&o](const HttpResponseResult& result) { o.Result = result; };
}

// None and EmptyForm both send no bytes, but EmptyForm still names the form's content type and
// None names no type. POST calls occur with either, so a row has to say which.
enum class Body { None, EmptyForm, Form, Multipart };
// What the callback gets beside the result. A Flag equals the call's success, and a Record comes
// only on success. A List comes after a failure too, and is then empty.
enum class Shape { Result, Flag, Record, List };

// The fields from Form on have defaults, so a row may end early. They are filled by position, so a
// row that sets DebugLine must write out Form, Gives and Answer before it, even where these equal
// the defaults.
struct Row {
    const char* Name;
    // Starts the call and ties its callback to the given outcome. It is run twice, so it must not
    // use up what it captures.
    std::function<void(HttpWrapper&, Outcome&)> Call;
    const char* Method;
    // The query is written as it goes over the wire, with its escapes, since Check compares it
    // unread.
    std::string Target; // Path and query.
    // True if the request must carry the session's token. False demands that there is no
    // Authorization header at all, although a session is set.
    bool Signed;
    Body Kind;
    // Compared as a whole, so the order of the fields and their escapes are part of what is
    // checked.
    std::string Form = {};             // The form's text, or the multipart body's field names in order.
    Shape Gives = Shape::Result;
    // Sent with the good round. Calls that read a list need their own answer here, such as one
    // with an array under "data".
    const char* Answer = R"({"data":{}})"; // A good answer.
    // A log line that the call must add exactly once in each round, the failing one included. Null
    // means that the log is not looked at.
    const char* DebugLine = nullptr;
};

// The escape ends at 89 because "P" is no hex digit. A byte 0x89 cannot start a UTF-8 character,
// so a body that was re-encoded as text on its way would no longer contain these bytes. There is
// no zero byte among them, which lets the string be searched for as it is.
constexpr const char* Picture = "\x89PNG-bytes";

class ApiRowsTest : public ServerHarness {
protected:
    // Sets up what the rows rely on before any call is made: the debug log for those with a
    // DebugLine, and a session whose token turns into "Bearer tok" in signed requests.
    ApiRowsTest() {
        ChangeSettings({{"DebugLog", true}});
        QSession session;
        session.UserId = "1";
        session.AccessToken = "tok";
        Preferences().SetSession(session);
    }

    // The last request for that path.
    std::optional<server::RecordedRequest> LastFor(const std::string& path) {
        // A copy, so the iterators below do not depend on a list that the server may add to.
        const auto requests = server->Requests();
        // Goes from the newest back, since a path is asked for more than once: Check calls each
        // row twice, and five rows share the path of the friends settings.
        for (auto at = requests.rbegin(); at != requests.rend(); ++at)
            if (at->Path == path)
                return *at;
        return std::nullopt;
    }

    // Compares names without regard to case, as HTTP does. A missing header gives nullopt, which
    // differs from one with an empty value; the check for unsigned calls needs that difference.
    static std::optional<std::string> Header(const server::RecordedRequest& request, std::string_view name) {
        for (const auto& [key, value] : request.Headers)
            if (utf8::ToLower(key) == utf8::ToLower(name))
                return value;
        return std::nullopt;
    }

    // The names of a multipart body's parts, in order, with the file name of a file part.
    static std::string PartNames(const std::string& body) {
        std::string names;
        // Each hit is the start of name=" with its six characters, so the value begins at offset 6
        // and runs to the next quote. A file part with the name "avatar" and the file name
        // "avatar.png" comes out as "avatar:avatar.png", and a text part before it as "username,".
        for (std::size_t at = body.find("name=\""); at != std::string::npos; at = body.find("name=\"", at + 1)) {
            // The same six characters also end filename=", which would otherwise be listed as a
            // part. Testing for at least 4 first keeps the subtraction from wrapping round.
            if (at >= 4 && body.compare(at - 4, 4, "file") == 0)
                continue; // "filename=" is read with its part.
            const std::size_t end = body.find('"', at + 6);
            names += (names.empty() ? "" : ",") + body.substr(at + 6, end - at - 6);
            const std::size_t line = body.find("\r\n", end);
            // Searches from the end of the name, so it may find the file name of a later part.
            // Only one before the end of this header line belongs to this part, and its value
            // starts after the ten characters of filename=".
            const std::size_t file = body.find("filename=\"", end);
            if (file != std::string::npos && file < line)
                names += ":" + body.substr(file + 10, body.find('"', file + 10) - file - 10);
        }
        return names;
    }

    // Runs one row from the scripted answer to the last comparison. The steps depend on their
    // order: the answer must be in place and the log lines counted before the call, and the result
    // must have come before the request is looked up.
    void Check(const Row& row) {
        // Answers are scripted and requests looked up by path alone, so the query is cut off.
        // Without a "?" the find gives npos, and substr keeps the whole target.
        const std::string path = row.Target.substr(0, row.Target.find('?'));
        for (const bool good : {true, false}) {
            const std::string label = std::string(row.Name) + (good ? "" : " (failing)");
            // Replaces the answer for this path, so rows that share a path do not see each
            // other's.
            server->Answer(path, good ? server::ScriptedAnswer{.Body = row.Answer}
                                      : server::ScriptedAnswer{.Status = 500, .Body = R"({"error":"x","code":1})"});
            // Taken afresh in each round, since the log keeps the lines of earlier calls.
            const int linesBefore = row.DebugLine ? Logs.Count(row.DebugLine) : 0;
            // New for each round; otherwise the failing round could pass on what the good one left
            // behind.
            Outcome outcome;
            row.Call(Http(), outcome);
            Await(outcome.Result);

            const auto request = LastFor(path);
            // Leaves Check but not the test, so the rows after this one still run.
            ASSERT_TRUE(request) << label;
            EXPECT_EQ(request->Method, row.Method) << label;
            const std::size_t query = request->Target.find('?');
            // The path is known to match from the lookup, so this settles the query. A request
            // without one must meet a row without one: "?id=" and no query at all are different
            // results.
            EXPECT_EQ(path + (query == std::string::npos ? "" : request->Target.substr(query)), row.Target) << label;
            // Compares two optionals, so a missing header matches nullopt and nothing else.
            EXPECT_EQ(Header(*request, "Authorization"),
                      row.Signed ? std::optional<std::string>("Bearer tok") : std::nullopt)
                << label;
            // Demanded of POST calls only; for GET the header is not looked at.
            if (std::string_view(row.Method) == "POST") {
                EXPECT_TRUE(Header(*request, "client-version")) << label;
            }
            // A missing type becomes an empty string, which is what Body::None expects.
            const std::string type = Header(*request, "Content-Type").value_or("");
            switch (row.Kind) {
            case Body::None:
                EXPECT_EQ(type, "") << label;
                EXPECT_EQ(request->Body, "") << label;
                break;
            case Body::EmptyForm:
                EXPECT_EQ(type, "application/x-www-form-urlencoded") << label;
                EXPECT_EQ(request->Body, "") << label;
                break;
            case Body::Form:
                EXPECT_EQ(type, "application/x-www-form-urlencoded") << label;
                EXPECT_EQ(request->Body, row.Form) << label;
                break;
            case Body::Multipart:
                // Only the start is compared, because the boundary follows it.
                EXPECT_TRUE(type.starts_with("multipart/form-data")) << label << ": " << type;
                // The body's boundary is not fixed by the row, so the parts' names stand in for
                // the whole text, and the picture's bytes are searched for separately.
                EXPECT_EQ(PartNames(request->Body), row.Form) << label;
                EXPECT_NE(request->Body.find(Picture), std::string::npos) << label;
                break;
            }

            EXPECT_EQ(outcome.Result->Success, good) << label;
            switch (row.Gives) {
            case Shape::Result:
                // Res sets neither of the two, so one that is set means that the row names the
                // wrong shape for its callback.
                EXPECT_FALSE(outcome.Record || outcome.Flag) << label;
                break;
            case Shape::Flag:
                // An optional that was not set equals neither true nor false, so a missing flag
                // fails in both rounds.
                EXPECT_EQ(outcome.Flag, good) << label;
                break;
            case Shape::Record:
                // Demands a record after the good answer and an explicit "no record" after the
                // failing one.
                EXPECT_EQ(outcome.Record, good) << label;
                break;
            case Shape::List:
                EXPECT_EQ(outcome.Record, true) << label; // Never none.
                break;
            }
            if (row.DebugLine) {
                // One line more than before, no matter how the call ended.
                EXPECT_EQ(Logs.Count(row.DebugLine), linesBefore + 1) << label;
            }
        }
    }
};

using H = HttpWrapper;

// Covers the calls about a user's own account, ratings, currencies and settings.
TEST_F(ApiRowsTest, ProfileRowsSendTheirRequests) {
    // The lambdas copy these bytes, so a row can send them in both of its rounds.
    const Bytes picture = ToBytes(Picture);
    // Rows with the same path show how the arguments shape a request. GetRating without an id
    // sends no query, with an empty one "?id=", and "a b&c=d" becomes "a%20b%26c%3Dd". Flags are
    // sent as 1 or 0. A picture turns the profile's form into a multipart body. The type of
    // SetAvatar's argument decides its body: a picture gives multipart, an empty optional no body,
    // and a string a form.
    const std::vector<Row> rows = {
        {"DeleteProfile", [](H& h, Outcome& o) { h.DeleteProfile(Flag(o)); }, "POST", "/api/users/delete", true,
         Body::EmptyForm, "", Shape::Flag},
        {"RecoverProfile", [](H& h, Outcome& o) { h.RecoverProfile(Flag(o)); }, "POST", "/api/users/recover", true,
         Body::EmptyForm, "", Shape::Flag},
        {"UsersSearch", [](H& h, Outcome& o) { h.UsersSearch("Ann", "Q7", Rec<UsersListDTO>(o)); }, "POST",
         "/api/users/search", true, Body::Form, "username=Ann&public_id=Q7", Shape::Record},
        {"GetRatingLight", [](H& h, Outcome& o) { h.GetRatingLight(Rec<UserRating>(o)); }, "GET",
         "/api/users/rating_light", false, Body::None, "", Shape::Record},
        {"GetRatingLight id", [](H& h, Outcome& o) { h.GetRatingLight(Rec<UserRating>(o), "5"); }, "GET",
         "/api/users/rating_light?id=5", false, Body::None, "", Shape::Record},
        {"GetRating", [](H& h, Outcome& o) { h.GetRating(Rec<UserRating>(o)); }, "GET", "/api/users/rating", true,
         Body::None, "", Shape::Record},
        {"GetRating empty id", [](H& h, Outcome& o) { h.GetRating(Rec<UserRating>(o), ""); }, "GET",
         "/api/users/rating?id=", true, Body::None, "", Shape::Record},
        {"GetRating escaped id", [](H& h, Outcome& o) { h.GetRating(Rec<UserRating>(o), "a b&c=d"); }, "GET",
         "/api/users/rating?id=a%20b%26c%3Dd", true, Body::None, "", Shape::Record},
        {"GetFunStatistics", [](H& h, Outcome& o) { h.GetFunStatistics(Rec<UserFunStatisticsDTO>(o), "12"); },
         "GET", "/api/users/statistics?id=12", true, Body::None, "", Shape::Record},
        {"GetTop", [](H& h, Outcome& o) { h.GetTop(Rec<TopsDTO>(o)); }, "GET", "/api/top", true, Body::None, "",
         Shape::Record},
        {"GetHallOfFame", [](H& h, Outcome& o) { h.GetHallOfFame(3, 2, Rec<HallOfFameDTO>(o)); }, "GET",
         "/api/users/hall?league=3&division=2", true, Body::None, "", Shape::Record},
        {"GetCoins", [](H& h, Outcome& o) { h.GetCoins(Rec<CurrencyDTO>(o)); }, "GET", "/api/users/coins", true,
         Body::None, "", Shape::Record},
        {"RechargeCoins", [](H& h, Outcome& o) { h.RechargeCoins(Rec<CurrencyDTO>(o)); }, "POST",
         "/api/users/recharge_coins", true, Body::None, "", Shape::Record},
        {"GetChips", [](H& h, Outcome& o) { h.GetChips(Rec<CurrencyDTO>(o)); }, "GET", "/api/users/chips", true,
         Body::None, "", Shape::Record},
        {"RechargeChips", [](H& h, Outcome& o) { h.RechargeChips(Rec<CurrencyDTO>(o)); }, "POST",
         "/api/users/recharge_chips", true, Body::None, "", Shape::Record},
        {"GetGems", [](H& h, Outcome& o) { h.GetGems(Rec<CurrencyDTO>(o)); }, "GET", "/api/users/gems", true,
         Body::None, "", Shape::Record},
        {"UpdateProfile", [](H& h, Outcome& o) { h.UpdateProfile("Ann", std::nullopt, Flag(o)); }, "POST",
         "/api/users/profile", true, Body::Form, "username=Ann", Shape::Flag},
        {"UpdateProfile picture", [picture](H& h, Outcome& o) { h.UpdateProfile("Ann", picture, Flag(o)); }, "POST",
         "/api/users/profile", true, Body::Multipart, "username,avatar:avatar.png", Shape::Flag},
        {"UpdateLocale", [](H& h, Outcome& o) { h.UpdateLocale("ka", Res(o)); }, "POST", "/api/users/locale", true,
         Body::Form, "locale=ka"},
        {"UpdateSelectedCup", [](H& h, Outcome& o) { h.UpdateSelectedCup("4", Res(o)); }, "POST",
         "/api/users/selected_cup", true, Body::Form, "cup_id=4"},
        {"SetUsername", [](H& h, Outcome& o) { h.SetUsername("Bob", Flag(o)); }, "POST", "/api/users/username", true,
         Body::Form, "username=Bob", Shape::Flag},
        {"SetCountry", [](H& h, Outcome& o) { h.SetCountry("GE", Flag(o)); }, "POST", "/api/users/country", true,
         Body::Form, "country=GE", Shape::Flag},
        {"UpdateIsGameChatAllowed", [](H& h, Outcome& o) { h.UpdateIsGameChatAllowed(true, Res(o)); }, "POST",
         "/api/users/game_chat", true, Body::Form, "value=1"},
        {"UpdateIsVirtualGiftsAllowed", [](H& h, Outcome& o) { h.UpdateIsVirtualGiftsAllowed(false, Res(o)); },
         "POST", "/api/users/virtual_gifts", true, Body::Form, "value=0"},
        {"ShowStatusOnline", [](H& h, Outcome& o) { h.UpdateFriendsSettingShowStatusOnline(true, Res(o)); }, "POST",
         "/api/relationships/settings", true, Body::Form, "show_status_online=1"},
        {"ShowInTheFriendsList", [](H& h, Outcome& o) { h.UpdateFriendsSettingShowInTheFriendsList(false, Res(o)); },
         "POST", "/api/relationships/settings", true, Body::Form, "show_in_the_friends_list=0"},
        {"ShowUserInTheTerminal", [](H& h, Outcome& o) { h.UpdateFriendsSettingShowUserInTheTerminal(true, Res(o)); },
         "POST", "/api/relationships/settings", true, Body::Form, "show_user_in_the_terminal=1"},
        {"DisableFriendsFeature",
         [](H& h, Outcome& o) { h.UpdateFriendsSettingDisableFriendsFeature(true, Res(o)); }, "POST",
         "/api/relationships/settings", true, Body::Form, "disable_friends_feature=1"},
        {"AllowGameInvites", [](H& h, Outcome& o) { h.UpdateFriendsSettingAllowGameInvites(false, Res(o)); }, "POST",
         "/api/relationships/settings", true, Body::Form, "allow_game_invites=0"},
        {"SetAvatar picture", [picture](H& h, Outcome& o) { h.SetAvatar(std::optional(picture), Flag(o)); }, "POST",
         "/api/users/avatar", true, Body::Multipart, "avatar:avatar.png", Shape::Flag},
        {"SetAvatar no picture", [](H& h, Outcome& o) { h.SetAvatar(std::optional<Bytes>(), Flag(o)); }, "POST",
         "/api/users/avatar", true, Body::None, "", Shape::Flag},
        {"SetAvatar address", [](H& h, Outcome& o) { h.SetAvatar(std::string("https://p/x.png"), Flag(o)); }, "POST",
         "/api/users/avatar", true, Body::Form, "avatar=https%3A%2F%2Fp%2Fx.png", Shape::Flag},
        {"GetUserBoosters", [](H& h, Outcome& o) { h.GetUserBoosters(Rec<UserBoostersDTO>(o)); }, "GET",
         "/api/boosters/user_boosters", true, Body::None, "", Shape::Record, R"({"data":[]})",
         "HTTP GetUserBoosters"},
    };
    for (const Row& row : rows)
        Check(row);
}

// Covers skins, boosters, settings, purchases and offers.
TEST_F(ApiRowsTest, StoreAndContentRowsSendTheirRequests) {
    // OffersCurrent hands over the list itself and not an optional, so Rec does not fit and the
    // row gets a callback of its own.
    const auto offers = [](H& h, Outcome& o) {
        h.OffersCurrent([&o](const HttpResponseResult& result, const UserSpecialOffersList& list) {
            o.Result = result;
            // Set as soon as the callback runs and taken back only if a failed call brings a list
            // with something in it. Shape::List can thus expect true in both rounds.
            o.Record = true;
            // A failed call gives the empty list.
            if (!result.Success && (!list.Items.empty() || list.ToString() != "{}"))
                o.Record = false;
        });
    };
    // The two calls for the ads reward share a path and differ in method and body. The two for the
    // advertising id share path and method and differ in the field's name. The gift's row passes
    // false and then true, so that "private=0&anon=1" would come out differently if the two were
    // swapped.
    const std::vector<Row> rows = {
        {"GetUserSkins", [](H& h, Outcome& o) { h.GetUserSkins(Rec<UserSkinsDTO>(o)); }, "GET",
         "/api/skins/user_skins", true, Body::None, "", Shape::Record, R"({"data":[]})", "HTTP GetUserSkins"},
        {"SetCurrentAvatarFrame", [](H& h, Outcome& o) { h.SetCurrentAvatarFrame("f1", Rec<UserCurrentSkin>(o)); },
         "POST", "/api/skins/set_avatar_frame", true, Body::Form, "skin_id=f1", Shape::Record, R"({"data":{}})",
         "HTTP SetCurrentAvatarFrame"},
        {"InstallBooster", [](H& h, Outcome& o) { h.InstallBooster(2, "ub9", Rec<UserBoostersDTO>(o)); }, "POST",
         "/api/boosters/install_booster", true, Body::Form, "slot=2&user_booster_id=ub9", Shape::Record,
         R"({"data":[]})", "HTTP InstallBooster"},
        {"GetClientSettings", [](H& h, Outcome& o) { h.GetClientSettings(Rec<ClientSettingsDTO>(o)); }, "GET",
         "/api/settings", false, Body::None, "", Shape::Record},
        {"GetAdsReward", [](H& h, Outcome& o) { h.GetAdsReward(Rec<AdsRewardDTO>(o)); }, "GET", "/api/ads_reward",
         true, Body::None, "", Shape::Record},
        {"ObtainAdsReward", [](H& h, Outcome& o) { h.ObtainAdsReward(Rec<AdsRewardDTO>(o)); }, "POST",
         "/api/ads_reward", true, Body::Form, "currency=1", Shape::Record},
        {"GetDLCList", [](H& h, Outcome& o) { h.GetDLCList(Rec<DlcPacksList>(o)); }, "GET", "/api/dlc", false,
         Body::None, "", Shape::Record, R"({"data":{"list":[]}})"},
        {"GetProductsList", [](H& h, Outcome& o) { h.GetProductsList(Rec<ServerProductList>(o)); }, "GET",
         "/api/purchase/products", false, Body::None, "", Shape::Record},
        {"PurchaseInternalSkin", [](H& h, Outcome& o) { h.PurchaseInternalSkin("deck_red", Flag(o)); }, "POST",
         "/api/purchase/internal_skin", true, Body::Form, "codename=deck_red", Shape::Flag, R"({"data":{}})",
         "HTTP PurchaseInternalSkin"},
        {"PurchaseInternalGift",
         [](H& h, Outcome& o) { h.PurchaseInternalGift("rose", "7", 3, false, true, Flag(o)); }, "POST",
         "/api/purchase/internal_gift", true, Body::Form, "product=rose&receiver_id=7&count=3&private=0&anon=1",
         Shape::Flag, R"({"data":{}})", "HTTP PurchaseInternal"},
        {"UpdateAndroidAdid", [](H& h, Outcome& o) { h.UpdateAndroidAdid("ad-1", Flag(o)); }, "POST",
         "/api/purchase/adid", true, Body::Form, "adid_android=ad-1", Shape::Flag},
        {"UpdateIOSAdid", [](H& h, Outcome& o) { h.UpdateIOSAdid("ad-2", Flag(o)); }, "POST", "/api/purchase/adid",
         true, Body::Form, "adid_ios=ad-2", Shape::Flag},
        {"GetGamesCount", [](H& h, Outcome& o) { h.GetGamesCount(Rec<GamesCount>(o)); }, "GET",
         "/api/purchase/games", true, Body::None, "", Shape::Record},
        {"OffersCurrent", offers, "POST", "/api/special_offers/current", true, Body::None, "", Shape::List,
         R"({"data":[{"id":"o"}]})", "HTTP OffersCurrent"},
        {"OffersIncViews", [](H& h, Outcome& o) { h.OffersIncViews("uo4", Flag(o)); }, "POST",
         "/api/special_offers/inc_views", true, Body::Form, "user_special_offer_id=uo4", Shape::Flag,
         R"({"data":{}})", "HTTP OffersIncViews"},
    };
    for (const Row& row : rows)
        Check(row);
}

// Covers gifts, notifications, friends, invitations and rewards.
TEST_F(ApiRowsTest, SocialRowsSendTheirRequests) {
    // Blocking by user and blocking by gift share a path and differ in the field that names the
    // target; with a report, the platform's name is added. The room's pass code is text and keeps
    // its leading zero. A log line need not bear the name of its call: CreateFriendsInvite writes
    // "HTTP FriendsMakeRequest". The invitation's id stands at the top of its answer, not under
    // "data".
    const std::vector<Row> rows = {
        {"UserVirtualGiftsList", [](H& h, Outcome& o) { h.UserVirtualGiftsList({}, Rec<UserVirtualGiftsDTO>(o)); },
         "GET", "/api/virtual_gifts/user", true, Body::None, "", Shape::Record},
        {"UserVirtualGiftsList id",
         [](H& h, Outcome& o) { h.UserVirtualGiftsList("8", Rec<UserVirtualGiftsDTO>(o)); }, "GET",
         "/api/virtual_gifts/user?user_id=8", true, Body::None, "", Shape::Record},
        {"UserVirtualGiftDelete", [](H& h, Outcome& o) { h.UserVirtualGiftDelete("g5", Flag(o)); }, "POST",
         "/api/virtual_gifts/delete", true, Body::Form, "user_gift_id=g5", Shape::Flag},
        {"AddDeviceTokenFCM", [](H& h, Outcome& o) { h.AddDeviceTokenFCM("reg", Res(o)); }, "POST",
         "/api/notifications/add_fcm", true, Body::Form, "registration_token=reg"},
        {"UpdateIsNotificationsAllowed", [](H& h, Outcome& o) { h.UpdateIsNotificationsAllowed(true, Res(o)); },
         "POST", "/api/notifications/is_notifications_allowed", true, Body::Form, "value=1"},
        {"UpdateIsInviteAllowed", [](H& h, Outcome& o) { h.UpdateIsInviteAllowed(false, Res(o)); }, "POST",
         "/api/notifications/is_invite_game_allowed", true, Body::Form, "value=0"},
        {"UpdateIsFriendsAllowed", [](H& h, Outcome& o) { h.UpdateIsFriendsAllowed(true, Res(o)); }, "POST",
         "/api/notifications/is_friends_allowed", true, Body::Form, "value=1"},
        {"UpdateIsMessagesAllowed", [](H& h, Outcome& o) { h.UpdateIsMessagesAllowed(false, Res(o)); }, "POST",
         "/api/notifications/is_messages_allowed", true, Body::Form, "value=0"},
        {"CustomRoomInvite", [](H& h, Outcome& o) { h.CustomRoomInvite("44", "c7", "0123", Res(o)); }, "POST",
         "/api/custom_game/invite", true, Body::Form, "other_user_id=44&room_id=c7&pass_code=0123"},
        {"FriendsList", [](H& h, Outcome& o) { h.FriendsList(Rec<FriendsListDTO>(o)); }, "GET",
         "/api/relationships/list", true, Body::None, "", Shape::Record, R"({"data":{}})", "HTTP GetFriendsList"},
        {"FriendsRequest", [](H& h, Outcome& o) { h.FriendsRequest("44", Res(o)); }, "POST",
         "/api/relationships/request", true, Body::Form, "second_user_id=44", Shape::Result, R"({"data":{}})",
         "HTTP FriendsRequest 44"},
        {"FriendsAccept", [](H& h, Outcome& o) { h.FriendsAccept("r1", Res(o)); }, "POST",
         "/api/relationships/accept", true, Body::Form, "relationship_id=r1", Shape::Result, R"({"data":{}})",
         "HTTP FriendsAccept"},
        {"FriendsDecline", [](H& h, Outcome& o) { h.FriendsDecline("r2", Res(o)); }, "POST",
         "/api/relationships/decline", true, Body::Form, "relationship_id=r2", Shape::Result, R"({"data":{}})",
         "HTTP FriendsDecline"},
        {"FriendsGetMsgs", [](H& h, Outcome& o) { h.FriendsGetMsgs("r4", Rec<PrivateChatMessages>(o)); }, "POST",
         "/api/relationships/msgs", true, Body::Form, "relationship_id=r4", Shape::Record, R"({"data":{"list":[]}})"},
        {"ValuableGiftObtain", [](H& h, Outcome& o) { h.ValuableGiftObtain("v9", Rec<ValuableGift>(o)); }, "POST",
         "/api/purchase/valuable_gift_obtain", true, Body::Form, "valuable_gift_id=v9", Shape::Record},
        {"FriendsBlock", [](H& h, Outcome& o) { h.FriendsBlock("r3", Res(o)); }, "POST", "/api/relationships/block",
         true, Body::Form, "relationship_id=r3", Shape::Result, R"({"data":{}})", "HTTP FriendsBlock"},
        {"FriendsBlockUser", [](H& h, Outcome& o) { h.FriendsBlockUser("u1", Flag(o)); }, "POST",
         "/api/relationships/block_user", true, Body::Form, "user_id=u1", Shape::Flag, R"({"data":{}})",
         "HTTP FriendsBlockUser"},
        {"FriendsBlockUserAndReport", [](H& h, Outcome& o) { h.FriendsBlockUserAndReport("u2", Flag(o)); }, "POST",
         "/api/relationships/block_user_and_report", true, Body::Form, "user_id=u2&reporter_platform=Android",
         Shape::Flag, R"({"data":{}})", "HTTP FriendsBlockUserAndReport"},
        {"FriendsBlockUserByUPG", [](H& h, Outcome& o) { h.FriendsBlockUserByUPG("g1", Flag(o)); }, "POST",
         "/api/relationships/block_user", true, Body::Form, "user_gift_id=g1", Shape::Flag, R"({"data":{}})",
         "HTTP FriendsBlockUserByUPG"},
        {"FriendsBlockUserAndReportByUPG",
         [](H& h, Outcome& o) { h.FriendsBlockUserAndReportByUPG("g2", Flag(o)); }, "POST",
         "/api/relationships/block_user_and_report", true, Body::Form, "user_gift_id=g2&reporter_platform=Android",
         Shape::Flag, R"({"data":{}})", "HTTP FriendsBlockUserAndReportByUPG"},
        {"FriendsDeleteMsgs", [](H& h, Outcome& o) { h.FriendsDeleteMsgs("r4", Res(o)); }, "POST",
         "/api/relationships/delete_msgs", true, Body::Form, "relationship_id=r4", Shape::Result, R"({"data":{}})",
         "HTTP FriendsDeleteMsgs"},
        {"CreateFriendsInvite", [](H& h, Outcome& o) { h.CreateFriendsInvite(Rec<InviteFriendsData>(o)); }, "POST",
         "/api/relationships/create_friend_invite", true, Body::EmptyForm, "", Shape::Record, R"({"link_id":"L1"})",
         "HTTP FriendsMakeRequest"},
        {"AcceptFriendInvite", [](H& h, Outcome& o) { h.AcceptFriendInvite("L1", Flag(o)); }, "POST",
         "/api/relationships/accept_friend_invite", true, Body::Form, "link_id=L1", Shape::Flag, R"({"data":{}})",
         "HTTP AcceptFriendsInvite"},
        {"RewardsList", [](H& h, Outcome& o) { h.RewardsList(Rec<RewardsListDTO>(o)); }, "GET", "/api/reward/list",
         true, Body::None, "", Shape::Record, R"({"data":[]})", "HTTP RewardsList"},
        {"ObtainReward", [](H& h, Outcome& o) { h.ObtainReward("w1", Rec<Reward>(o)); }, "POST",
         "/api/reward/obtain", true, Body::Form, "reward_id=w1", Shape::Record, R"({"id":"w1"})",
         "HTTP ObtainReward"},
        {"FriendRewardsHistoryList",
         [](H& h, Outcome& o) { h.FriendRewardsHistoryList(Rec<FriendRewardsHistoryList>(o)); }, "GET",
         "/api/reward/friend_rewards_history", true, Body::None, "", Shape::Record, R"({"data":{}})",
         "HTTP FriendRewardsHistoryList"},
    };
    for (const Row& row : rows)
        Check(row);

    // The whole address, unsigned.
    const std::string url = "http://127.0.0.1:" + std::to_string(server->Ports().at(0)) + "/web/settings.json";
    // This call takes a full address from its caller. It is aimed at the test server so that the
    // request lands in its record, where the path alone identifies it. The session is still set,
    // so the row also shows that no token goes along.
    Check({"GetWebSettings", [url](H& h, Outcome& o) { h.GetWebSettings(url, Rec<WebSettingsDTO>(o)); }, "GET",
           "/web/settings.json", false, Body::None, "", Shape::Record, R"({"is_server_available":true})"});
}

// EatGame answers its callback with failure and an empty object without asking the server.
TEST_F(ApiRowsTest, EatGameSendsNothingAndAnswersAtOnce) {
    const std::size_t before = server->Requests().size();
    std::optional<std::pair<bool, std::string>> answer;
    Http().EatGame("g1", [&](bool ok, const std::string& text) { answer.emplace(ok, text); });
    // There is no waiting before this check: the answer has to be there when EatGame returns.
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->first);
    EXPECT_EQ(answer->second, "{}");
    // A null callback must be accepted as well.
    Http().EatGame("g1", nullptr);
    // Gives a request that was merely queued the time to go out before the count is compared.
    Step(3);
    EXPECT_EQ(server->Requests().size(), before);
}

TEST_F(ApiRowsTest, AFriendInvitationAnswerWithoutAnIdIsAnError) {
    // Puts the id one level deeper than the call looks for it.
    server->Answer("/api/relationships/create_friend_invite", {.Body = R"({"data":{"link_id":"deeper"}})"});
    std::optional<std::optional<InviteFriendsData>> invite;
    Http().CreateFriendsInvite([&](const HttpResponseResult&, const std::optional<InviteFriendsData>& data) {
        invite = data;
    });
    ASSERT_TRUE(Await(invite));
    // The callback still gets a record, but one marked as an error that yields no link. The inner
    // optional is filled here, unlike after a failed request, where the table's row expects none.
    EXPECT_TRUE((*invite)->Error);
    EXPECT_FALSE((*invite)->DeepLink());
}

using ApiCacheTest = ClientHarness;

TEST_F(ApiCacheTest, OnlyTheWebSettingsGoPastTheCache) {
    // Takes the place of the HTTP client before the first call, so the requests are kept for
    // inspection and none goes to a server.
    auto& http = Engine::Current().Install<HttpClient>(std::make_unique<FakeHttpClient>());
    HttpWrapper& wrapper = *Registry().Http();
    // Has to be the first call, as its request is looked up at index 0. The callbacks are null
    // because only the requests matter here.
    wrapper.GetWebSettings("https://settings.example/web.json", nullptr);
    wrapper.GetRating(nullptr);
    wrapper.GetClientSettings(nullptr);
    wrapper.UserVirtualGiftsList({}, nullptr);
    const auto& requests = http.Requests();
    // Stops the test before the list is indexed. More than four requests are accepted, and the
    // loop holds the additional ones to the same rule.
    ASSERT_GE(requests.size(), 4u);
    EXPECT_EQ(requests[0].Url, "https://settings.example/web.json");
    EXPECT_TRUE(requests[0].DisableCache);
    for (std::size_t i = 1; i < requests.size(); ++i)
        EXPECT_FALSE(requests[i].DisableCache) << requests[i].Url;
}

} // namespace
} // namespace qv::test
