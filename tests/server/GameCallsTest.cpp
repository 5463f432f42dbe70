/*
 * Sends the client's game and room calls to a server in the same process and checks both
 * directions: the request as it was recorded there, and the result that reached the callback. The
 * constructor signs up one user whose session serves all calls of a test. Call then makes one
 * request, pumps until its callback has run, and takes the recorded request while clearing the
 * record for the next. Most answers come from the server's own state; one failure is scripted with
 * Answer.
 */
#include "server/Api.h"
#include "server/Games.h"
#include "server/ServerHarness.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;
using testing::HasSubstr;
using testing::StartsWith;

// The client's game and room calls over loopback to the scripted back end, which records them.
class GameCallsTest : public ServerHarness {
protected:
    GameCallsTest() {
        const HttpResponseResult made = Send([](HttpWrapper& http, ServerApi::ResultCallback done) {
            http.SendPostRequest(http.Host() + http.path_users_sign_up, done, false, std::nullopt,
                                 HttpFields{{"username", "Ann"},
                                            {"email", "a@x.org"},
                                            {"password", "pw"},
                                            {"password_confirmation", "pw"}});
        });
        session = QSession(made.DataAsText.value_or(""));
        // The session must be in the preferences before the first call, because the tests expect
        // the bearer header on most of the requests.
        Preferences().SetSession(session);
        // Drops the sign-up from the record, so that a call which sends nothing yields an empty
        // request and not this one.
        server->ForgetRecorded();
    }

    // Makes the call, waits for its callback and returns the request that went out.
    server::RecordedRequest Call(const std::function<void(HttpWrapper&, std::function<void()>)>& call) {
        // The flag is set by the callback that the call is handed, so each lambda passed to Call
        // must invoke it; otherwise the pump runs out and the expectation fails.
        bool done = false;
        call(Http(), [&done] { done = true; });
        EXPECT_TRUE(PumpUntil([&] { return done; }));
        // This is a copy, so the requests outlive the clearing of the record on the next line.
        const auto requests = server->Requests();
        server->ForgetRecorded();
        // An empty record gives a default request, whose fields then fail the comparison, instead
        // of calling back() on an empty vector.
        return requests.empty() ? server::RecordedRequest{} : requests.back();
    }

    // Looks for the presence of the header alone; the token in it is not compared.
    static bool HasBearer(const server::RecordedRequest& request) {
        return std::ranges::any_of(request.Headers, [](const auto& header) { return header.first == "Authorization"; });
    }

    QSession session;
};

TEST_F(GameCallsTest, EveryCallSendsItsVerbPathFieldsAndBearer) {
    struct Case {
        // Adapts calls with different callback types to one shape: the row's lambda swallows the
        // result and record, or the result and flag, and then reports completion.
        std::function<void(HttpWrapper&, std::function<void()>)> Call;
        std::string Method, Path, Body;
        bool Bearer;
    };
    // Expected bodies are the encoded form fields in the order sent. A bool goes out as a digit,
    // so GetRoomList(2, true) gives "gametype=2&short=1". Only the count of users online goes
    // without a bearer.
    const Case cases[] = {
        {[](HttpWrapper& h, auto done) { h.JoinRatingGame(1, [done](auto&, auto&) { done(); }); }, "POST",
         "/api/rating_game/join", "gametype=1", true},
        {[](HttpWrapper& h, auto done) { h.RecoverGame("g9", [done](auto&, bool) { done(); }); }, "POST",
         "/api/rating_game/recover", "recover_game_id=g9", true},
        {[](HttpWrapper& h, auto done) { h.GetRoomList(2, true, [done](auto&, auto&) { done(); }); }, "POST",
         "/api/custom_game/list", "gametype=2&short=1", true},
        {[](HttpWrapper& h, auto done) { h.GetRoomListAll([done](auto&, auto&) { done(); }); }, "POST",
         "/api/custom_game/list_all", "", true},
        {[](HttpWrapper& h, auto done) { h.GetCurrentGames([done](auto&, auto&) { done(); }); }, "GET",
         "/api/users/current_games", "", true},
        {[](HttpWrapper& h, auto done) { h.GetCurrentOnline([done](auto&, auto&) { done(); }); }, "GET",
         "/api/users/current_online", "", false},
    };
    for (const Case& c : cases) {
        const server::RecordedRequest request = Call(c.Call);
        EXPECT_EQ(request.Method, c.Method) << c.Path;
        EXPECT_EQ(request.Path, c.Path);
        EXPECT_EQ(request.Body, c.Body) << c.Path;
        EXPECT_EQ(HasBearer(request), c.Bearer) << c.Path;
    }
}

TEST_F(GameCallsTest, AFreeRoomSendsItsRulesIndentedWithEveryValueQuoted) {
    const server::RecordedRequest request = Call([](HttpWrapper& h, auto done) {
        h.CreateCustomRoom("Ann's room", 500, GameRules{}, "1234", "deck1", "table2", "back3",
                           [done](auto&, auto&) { done(); });
    });
    EXPECT_EQ(request.Path, "/api/custom_game/create");
    std::map<std::string, std::string> fields;
    // Decodes the form body first, so the checks below compare plain values. The room name has a
    // space and an apostrophe and must come back unchanged.
    for (const auto& [key, value] : server::Api::QueryValues(request.Body))
        fields[key] = value;
    EXPECT_EQ(fields["roomname"], "Ann's room");
    EXPECT_EQ(fields["chips_bet"], "500");
    EXPECT_EQ(fields["passcode"], "1234");
    EXPECT_EQ(fields["skin_card_back"], "back3");
    const std::string rules = fields["rules"];
    // The layout itself is fixed, not just the content: a brace, a space, a line break, three
    // spaces and then the first quoted key.
    EXPECT_THAT(rules, StartsWith("{ \n   \""));
    EXPECT_THAT(rules, testing::EndsWith("\n}"));
    // One break follows the opening brace, six separate the seven members and one precedes the
    // closing brace: 1 + 6 + 1 = 8.
    EXPECT_EQ(std::ranges::count(rules, '\n'), 8) << rules; // Seven members, then the closing line.
    // Seven members with a key and a value each are 14 strings, and two quotes around each make
    // 28.
    EXPECT_EQ(std::ranges::count(rules, '"'), 28) << rules;   // Keys and values quoted.
    EXPECT_THAT(rules, testing::Not(HasSubstr(": true"))) << rules;
    const Json parsed = Json::parse(rules);
    EXPECT_EQ(parsed.size(), 7u);
    // Numbers and flags must be strings too, so the type of each member is checked after parsing.
    for (const auto& [key, value] : parsed.items())
        EXPECT_TRUE(value.is_string()) << key;
}

TEST_F(GameCallsTest, RecordsAndFailuresReachTheCallback) {
    std::optional<CurrentGamesDTO> games;
    Call([&](HttpWrapper& h, auto done) {
        h.GetCurrentGames([&, done](const HttpResponseResult& result, const auto& record) {
            EXPECT_TRUE(result.Success);
            // A user who sits at no game gets a record with an empty id, not a failure or a
            // missing record.
            EXPECT_EQ(result.DataAsText.value_or(""), R"({"rating_game_id":""})");
            games = record;
            done();
        });
    });
    ASSERT_TRUE(games);
    EXPECT_EQ(games->RatingGameId, "");

    std::optional<CurrentOnlineDTO> online;
    std::string onlineBody;
    Call([&](HttpWrapper& h, auto done) {
        h.GetCurrentOnline([&, done](const HttpResponseResult& result, const auto& record) {
            // The raw body is kept beside the record, because the record alone could not tell a
            // served value from a default. Comparing parsed trees below ignores the order of the
            // members.
            onlineBody = result.DataAsText.value_or("");
            online = record;
            done();
        });
    });
    ASSERT_TRUE(online);
    EXPECT_EQ(online->RatingGamesCount, 0);
    EXPECT_EQ(online->CustomGamesCount, 0);
    // The stakes and ratings are served, not left to the record's defaults.
    EXPECT_EQ(Json::parse(onlineBody), Json::parse(R"({"rating_games_count":0,"custom_games_count":0,)"
                                                   R"("rating_game_full_chips_bet":100,"rating_game_short_chips_bet":100,)"
                                                   R"("rating_game_full_rating":150,"rating_game_short_rating":100})"));

    // Replaces the server's answer for this path. The callback must still run, with a failed
    // result and no record, and the answer's body must end up in the log.
    server->Answer("/api/rating_game/join", {.Status = 422, .Body = R"({"error":"no_chips","code":3})"});
    bool called = false;
    Call([&](HttpWrapper& h, auto done) {
        h.JoinRatingGame(0, [&, done](const HttpResponseResult& result, const auto& record) {
            EXPECT_FALSE(result.Success);
            EXPECT_FALSE(record.has_value());
            called = true;
            done();
        });
    });
    EXPECT_TRUE(called);
    EXPECT_TRUE(Logs.Contains(R"(JOIN RATING GAME ERROR {"error":"no_chips","code":3})"));
}

TEST_F(GameCallsTest, TheCurrentGameIsTheOneTheUserSitsAt) {
    std::optional<JoinGameResult> joined;
    Call([&](HttpWrapper& h, auto done) {
        h.JoinRatingGame(0, [&, done](auto&, const auto& record) {
            joined = record;
            done();
        });
    });
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->Server, "auto_room");
    // Moves time on by 60 steps of 0.05 s, 3 s in all. The join only gave a room, and the user has
    // no running game until one starts from it.
    for (int i = 0; i < 60; ++i)
        Advance(0.05);
    ASSERT_TRUE(PumpUntil([&] { return !server->Rating().RunningGameOf(session.UserId).empty(); }))
        << session.UserId << " " << joined->RoomId;
    std::optional<CurrentGamesDTO> games;
    Call([&](HttpWrapper& h, auto done) {
        h.GetCurrentGames([&, done](auto&, const auto& record) {
            games = record;
            done();
        });
    });
    ASSERT_TRUE(games);
    EXPECT_THAT(games->RatingGameId, StartsWith("g")) << games->ToString();
    const server::RecordedRequest recover = Call([&](HttpWrapper& h, auto done) {
        // The id served as the current game is fed straight back, which shows that the two calls
        // agree on it.
        h.RecoverGame(games->RatingGameId, [done](auto&, bool recovered) {
            EXPECT_TRUE(recovered);
            done();
        });
    });
    EXPECT_EQ(recover.Path, "/api/rating_game/recover");
    Call([&](HttpWrapper& h, auto done) {
        // The added letter makes an id that is not the user's game. The callback still comes, with
        // false.
        h.RecoverGame(games->RatingGameId + "x", [done](auto&, bool recovered) {
            EXPECT_FALSE(recovered) << "not a game of the user";
            done();
        });
    });
}

} // namespace
} // namespace qv::test
