/*
 * Runs the accounts manager against a local server and checks the events it raises, what it stores
 * and whether the socket opens. Listen subscribes handlers that fill `events` and `statuses`; a
 * test starts a call, pumps until something is recorded, compares the lists and clears them before
 * the next call. Scripted answers replace the server's own where a test needs a given failure or a
 * delay. Tests with a delayed answer wait with AwaitAnswered, because an event that should not
 * come cannot be waited for.
 */
#include "accounts/AuthManager.h"
#include "accounts/SimpleSHA.h"
#include "accounts/platforms/AuthPlatformDeviceId.h"
#include "accounts/platforms/IAuthPlatform.h"
#include "backend/socket/WsWrapper.h"
#include "platform/data/Encoding.h"
#include "platform/native/fake/FakeDeviceIdentity.h"
#include "platform/native/fake/FakeSignIn.h"
#include "server/ServerHarness.h"
#include "support/Fake.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;
using server::RecordedRequest;
using server::ScriptedAnswer;
using server::User;
using testing::ElementsAre;

std::int64_t UnixNow() {
    // Cut to whole seconds, the unit in which the expiry is compared.
    return std::chrono::duration_cast<std::chrono::seconds>(Service<Clock>().UtcNow().time_since_epoch()).count();
}

// The accounts manager against the local back end over loopback.
class AuthManagerTest : public ServerHarness {
protected:
    // The signature check recomputes with the same `Key`, so the setting and the check have to
    // agree.
    AuthManagerTest() { ChangeSettings({{"DebugLog", true}, {"DeviceSignInKeyDev", Key}}); }

    AuthManager& Auth() { return *Registry().Auth(); }

    // Records which events came, in order, and whether the manager was signed in as the first listener ran.
    void Listen() {
        auto record = [this](const char* name) {
            return [this, name](const HttpResponseResult& result) {
                events.push_back(name);
                statuses.push_back(result.StatusCode);
                // Written at each event, so it tells the state at the latest one.
                authorizedInListener = Auth().IsAuthorized();
            };
        };
        Auth().PassedAuthorization.Subscribe(record("passed"));
        Auth().FailedVerifyToken.Subscribe(record("failed token"));
        Auth().FailedAuthorization.Subscribe(record("failed"));
        Auth().AppendResult.Subscribe(record("append"));
        Auth().LegacyClient.Subscribe(record("legacy"));
    }

    bool AwaitEvent() {
        // Returns at the first event. A test that must rule out a second one has to step further
        // before it compares.
        return PumpUntil([&] { return !events.empty(); });
    }

    // Lets time pass until the back end has answered `path`, then until an answer sent after it has come.
    void AwaitAnswered(const std::string& path) {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(PumpUntil([&] {
            Advance(0.05);
            return std::ranges::any_of(serverLog,
                                       [&](const std::string& line) { return line.find(path) != std::string::npos; });
        }));
        std::optional<bool> probe;
        // The server's log shows that the answer was sent, not that the client has handled it. The
        // round trip of a later request gives the earlier answer time to arrive.
        Http().GetVersion([&](const HttpResponseResult& result, const auto&) { probe = result.Success; });
        ASSERT_TRUE(Await(probe));
        Step(2);
    }

    QSession StoredSession(const std::string& token) {
        QSession session;
        session.UserId = "stored";
        // The token is whatever text the test passes, unlike in SessionBody, which asks the server
        // for one.
        session.AccessToken = token;
        return session;
    }

    // A sign-in answer for a user that the back end knows, so that the socket accepts its token.
    std::string SessionBody(const std::string& userId) {
        // QSession can be built from this text, so it serves both as an answer's body and as a
        // stored session.
        return WriteJson(Json{{"data", {{"user_id", userId}, {"jwt", server->TokenFor(userId)}}}});
    }

    std::vector<std::string> events;
    std::vector<int> statuses;
    bool authorizedInListener = false;
};

TEST(DeviceSignatureTest, SignsTheExpiryRandomTextSubjectAndKey) {
    std::string key;
    for (int i = 0; i < 4; ++i)
        key += "0123456789abcdef";
    // The fixed result pins the order of the parts and the encoding. The next test recomputes with
    // Signature itself and would not notice a change there.
    EXPECT_EQ(AuthPlatformDeviceId::Signature(1700086400, "abcdefghij", "device-1", key),
              "vAD7ah1yeL6Ilzjc5PGn97cN0MiouC89pBBYksWyy2o=");
    // A character outside ASCII counts as one "?".
    EXPECT_EQ(SimpleSHA::GetSha256("a\xC3\xA9z"), Sha256("a?z"));
    // Three bytes of UTF-8 but one character, hence one "?" and not three.
    EXPECT_EQ(SimpleSHA::GetSha256("\xE1\x83\x90"), Sha256("?"));
    EXPECT_EQ(SimpleSHA::GetSha256("").size(), 32u);
}

TEST_F(AuthManagerTest, TheDeviceRequestIsSignedFreshAndKeepsTheIdentifierOutOfTheLog) {
    AuthParams params;
    params.AuthType = AuthType::device_id;
    Listen();
    Auth().SignIn(params);
    ASSERT_TRUE(AwaitEvent());
    ASSERT_THAT(events, ElementsAre("passed"));
    // The first sign-in creates the user and gets 201; after the sign-out the same device is known
    // and gets 200.
    EXPECT_EQ(statuses[0], 201);
    Auth().SignOut();
    events.clear();
    statuses.clear();
    Auth().SignIn(params);
    ASSERT_TRUE(AwaitEvent());
    EXPECT_EQ(statuses[0], 200);

    std::vector<Json> bodies;
    for (const RecordedRequest& request : server->Requests())
        if (request.Path == "/api/users/sign_in_silent")
            bodies.push_back(ParseJson(request.Body).value());
    ASSERT_EQ(bodies.size(), 2u);
    const std::string id = Fake<FakeDeviceIdentity>().Id;
    for (const Json& body : bodies) {
        std::vector<std::string> keys;
        for (const auto& [name, value] : body.items())
            keys.push_back(name);
        // ElementsAre compares the order too, and fails on any further field.
        EXPECT_THAT(keys, ElementsAre("exp", "rnd", "sub", "sig"));
        ASSERT_TRUE(body["exp"].is_string());
        // The expiry travels as text and lies one day ahead: at 1700000000 it reads "1700086400".
        // The comparison is exact, so the clock must not reach another second between the sign-ins
        // and this check.
        EXPECT_EQ(std::stoll(body["exp"].get<std::string>()), UnixNow() + 86400);
        EXPECT_EQ(body["sub"], id);
        EXPECT_EQ(body["rnd"].get<std::string>().size(), 10u);
        EXPECT_EQ(body["sig"], AuthPlatformDeviceId::Signature(std::stoi(body["exp"].get<std::string>()),
                                                               body["rnd"].get<std::string>(), id, Key));
    }
    // Two requests in the same second differ.
    EXPECT_NE(bodies[0]["rnd"], bodies[1]["rnd"]);
    EXPECT_NE(bodies[0]["sig"], bodies[1]["sig"]);

    // Proves that the sign-in was logged at all; in an empty log the searches below would find
    // nothing and pass.
    EXPECT_TRUE(Logs.Contains("sign in. device id"));
    const std::string token = Registry().Preferences()->Session().AccessToken;
    // An empty token would be found at position 0 of every line, so the search needs a real one.
    ASSERT_FALSE(token.empty());
    for (const std::string& line : Logs.Lines()) {
        EXPECT_EQ(line.find(id), std::string::npos) << line;
        EXPECT_EQ(line.find(Key), std::string::npos) << line;
        EXPECT_EQ(line.find(token), std::string::npos) << line;
    }
}

enum class Call { VerifyToken, SignIn };

// `Name` labels the failures, but the row "code 9" is also recognised by its name when the
// expected event is chosen.
struct Outcome {
    const char* Name;
    ScriptedAnswer Answer; // A success gets the body of a known user.
    bool Success;
};

TEST_F(AuthManagerTest, EveryOutcomeOfATokenCheckAndADeviceSignIn) {
    const std::string legacy = WriteJson(Json{{"error", "client_outdated"}, {"code", 9}, {"reason", ""}});
    const std::vector<Outcome> outcomes = {
        {"200", {.Status = 200}, true},
        {"201", {.Status = 201}, true},
        {"401", {.Status = 401, .Body = R"({"error":"unauthorized","code":0})"}, false},
        {"500", {.Status = 500, .Body = "{}"}, false},
        {"no answer", {.Do = ScriptedAnswer::Action::Drop}, false},
        {"code 9", {.Status = 426, .Body = legacy}, false},
    };
    const User known = server->Data().CreateUser("Ann");
    // Two calls with six outcomes make twelve rounds in one fixture, so each round first resets
    // the socket, the stored session, the platform, the lists and the handlers.
    for (const Call call : {Call::VerifyToken, Call::SignIn}) {
        // A copy, because the body is filled in below while the table is used again for the second
        // call.
        for (Outcome outcome : outcomes) {
            const std::string path =
                call == Call::VerifyToken ? "/api/users/verify_token" : "/api/users/sign_in_silent";
            const std::string name = std::string(call == Call::VerifyToken ? "check " : "sign-in ") + outcome.Name;
            if (outcome.Success)
                outcome.Answer.Body = SessionBody(known.Id);
            server->Answer(path, outcome.Answer);
            Registry().WS()->Disconnect();
            // A socket left from a round that passed would spoil the counts at the end of this
            // one.
            ASSERT_TRUE(PumpUntil([&] { return server->OpenSockets() == 0; })) << name;
            // A token check connects with the stored session, a sign-in with the new one.
            const QSession stored =
                call == Call::VerifyToken ? QSession(SessionBody(known.Id)) : StoredSession("stored-token");
            Preferences().SetSession(stored);
            // Differs from the device sign-in's own type, so the checks can tell whether the
            // manager changed it.
            Preferences().SetCurrentAuthPlatform(AuthType::google);
            events.clear();
            statuses.clear();
            // Listen adds its handlers again in each round; without clearing, the second round
            // would record its event twice.
            Auth().PassedAuthorization.Clear();
            Auth().FailedVerifyToken.Clear();
            Auth().FailedAuthorization.Clear();
            Auth().LegacyClient.Clear();
            Listen();

            if (call == Call::VerifyToken) {
                Auth().VerifyToken();
            } else {
                AuthParams params;
                params.AuthType = AuthType::device_id;
                Auth().SignIn(params);
            }
            ASSERT_TRUE(AwaitEvent()) << name;
            // Leaves time for a second, unwanted event before the list is compared.
            Step(2);
            // The status counts only where an answer is really sent, so a dropped one is ruled out
            // by its action.
            const bool is401 = outcome.Answer.Status == 401 && outcome.Answer.Do == ScriptedAnswer::Action::Answer;
            // The order of the cases matters: code 9 raises the legacy event for both calls, so it
            // is tested before the call decides between the two failures.
            const char* expected = outcome.Success                         ? "passed"
                                   : std::string(outcome.Name) == "code 9" ? "legacy"
                                   : call == Call::VerifyToken             ? "failed token"
                                                                           : "failed";
            EXPECT_THAT(events, ElementsAre(expected)) << name;
            EXPECT_EQ(Auth().IsAuthorized(), outcome.Success) << name;
            // The state has to be settled before the event is raised: a listener of "passed"
            // already finds the manager signed in.
            EXPECT_EQ(authorizedInListener, outcome.Success) << name;
            EXPECT_FALSE(Auth().IsBusy()) << name;
            // Of these outcomes only the 401 removes the stored session, for both calls; after a
            // 500, a dropped answer or code 9 it stays.
            EXPECT_EQ(Preferences().HasSession(), !is401) << name;
            // Only a sign-in that passes brings a new user and platform. A passed token check
            // keeps the stored token and platform, as the failures other than 401 do.
            if (outcome.Success && call == Call::SignIn) {
                EXPECT_EQ(Preferences().Session().UserId, known.Id) << name;
                EXPECT_EQ(Preferences().CurrentAuthPlatform(), AuthType::device_id) << name;
            } else {
                // After a 401 there is no session left to compare.
                if (!is401)
                    EXPECT_EQ(Preferences().Session().AccessToken, stored.AccessToken) << name;
                EXPECT_EQ(Preferences().CurrentAuthPlatform(), AuthType::google) << name;
            }
            if (outcome.Success) {
                // The socket opens with the session that passed: the back end checks its token.
                EXPECT_TRUE(PumpUntil([&] { return server->OpenSockets() == 1; })) << name;
            } else {
                EXPECT_EQ(server->OpenSockets(), 0) << name;
            }
        }
    }
}

TEST_F(AuthManagerTest, ACallWhileBusyIsDroppedAndLogged) {
    // The delay keeps the request open, so the two calls below meet a busy manager.
    server->Answer("/api/users/sign_in_silent", {.Status = 500, .Body = "{}", .Delay = 1});
    Listen();
    AuthParams params;
    params.AuthType = AuthType::device_id;
    Auth().SignIn(params);
    EXPECT_TRUE(Auth().IsBusy());
    Auth().VerifyToken();
    Auth().SignUp(params);
    EXPECT_TRUE(Logs.Contains("AuthManager.VerifyToken dropped: a request is running"));
    AwaitAnswered("/api/users/sign_in_silent");
    // The one event belongs to the first SignIn; the dropped calls raise none.
    EXPECT_THAT(events, ElementsAre("failed"));
    EXPECT_FALSE(Auth().IsBusy());
    int verifies = 0;
    // The comparison adds 1 or 0. The count shows that the dropped check was not even sent, which
    // the events alone would not prove.
    for (const RecordedRequest& request : server->Requests())
        verifies += request.Path == "/api/users/verify_token";
    EXPECT_EQ(verifies, 0);
}

TEST_F(AuthManagerTest, SignOutDuringARequestClearsEverythingAndItsAnswerIsDropped) {
    const User known = server->Data().CreateUser("Ann");
    // A success with a valid token: if it were taken, the manager would be signed in, so the last
    // checks show that it was dropped.
    server->Answer("/api/users/sign_in_silent", {.Status = 200, .Body = SessionBody(known.Id), .Delay = 1});
    Preferences().SetSession(StoredSession("old"));
    Preferences().SetUserRating(UserRating(R"({"id":"1","username":"Ann"})"));
    Preferences().SetCurrentAuthPlatform(AuthType::google);
    Listen();
    AuthParams params;
    params.AuthType = AuthType::device_id;
    Auth().SignIn(params);
    Auth().SignOut();
    EXPECT_FALSE(Preferences().HasSession());
    EXPECT_FALSE(Preferences().HasUserRating());
    EXPECT_EQ(Preferences().CurrentAuthPlatform(), AuthType::none);
    // Free at once, although the answer is still to come.
    EXPECT_FALSE(Auth().IsBusy());
    // The log names the platform that was signed out, while the stored value is already none.
    EXPECT_TRUE(Logs.Contains("AuthManager SignOut CurrentAuthPlatform: google"));
    // The sign-out went through the Google platform too, which was set up to ask for an ID token.
    EXPECT_EQ(Fake<FakeGoogleSignIn>().Configuration.value().RequestIdToken, true);

    // The answer comes and changes nothing.
    AwaitAnswered("/api/users/sign_in_silent");
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(Preferences().HasSession());
    EXPECT_FALSE(Auth().IsAuthorized());
    EXPECT_EQ(server->OpenSockets(), 0);
}

TEST_F(AuthManagerTest, TypesWithoutAPlatformAnswerNextFrameWithoutAServer) {
    Listen();
    for (const AuthType type : {AuthType::none, AuthType::ios_sub, AuthType::gpg})
        EXPECT_EQ(AuthManager::CreateAuthPlatform(type), nullptr);
    for (const AuthType type :
         {AuthType::ep, AuthType::fb, AuthType::vk, AuthType::apple, AuthType::google, AuthType::device_id})
        EXPECT_NE(AuthManager::CreateAuthPlatform(type), nullptr);

    AuthParams params;
    params.AuthType = AuthType::ios_sub;
    Auth().SignIn(params);
    // The failure is neither raised inside SignIn nor keeps the manager busy: it comes with the
    // next frame, with status -1, as there is no HTTP answer.
    EXPECT_FALSE(Auth().IsBusy());
    EXPECT_TRUE(events.empty());
    Step();
    EXPECT_THAT(events, ElementsAre("failed"));
    EXPECT_THAT(statuses, ElementsAre(-1));

    events.clear();
    statuses.clear();
    params.AuthType = AuthType::device_id;
    // Both types have a platform but cannot be linked to an account. Each call gets its own
    // answer, so the first does not block the second.
    Auth().Append(params);
    params.AuthType = AuthType::ep;
    Auth().Append(params);
    Step();
    EXPECT_THAT(events, ElementsAre("append", "append"));
    EXPECT_FALSE(Auth().IsBusy());
    EXPECT_TRUE(server->Requests().empty());
}

TEST_F(AuthManagerTest, AFailedFacebookLinkStillMarksTheCachedProfile) {
    Listen();
    // The server does not accept this token, which is what makes the link fail with 401.
    Preferences().SetSession(StoredSession("not a token"));
    AuthParams params;
    params.AuthType = AuthType::fb;
    params.SocialId = "fb-1";
    params.AccessToken = "fb-token";
    Auth().Append(params);
    ASSERT_TRUE(AwaitEvent());
    EXPECT_THAT(events, ElementsAre("append"));
    EXPECT_EQ(statuses[0], 401);
    EXPECT_TRUE(Preferences().GetUserRating().AuthFB);
    EXPECT_FALSE(Auth().IsAuthorized());
    // Unlike a 401 to a token check or a device sign-in, one to a link leaves the session stored.
    EXPECT_TRUE(Preferences().HasSession());
}

TEST_F(AuthManagerTest, EmailSignUpAndSignInThroughTheManager) {
    Listen();
    AuthParams params;
    params.AuthType = AuthType::ep;
    params.UserName = "Ann";
    params.Country = "GEO";
    params.Email = "ann@example.com";
    params.Password = "secret-1";
    params.Avatar = ToBytes("picture");
    Auth().SignUp(params);
    ASSERT_TRUE(AwaitEvent());
    EXPECT_THAT(statuses, ElementsAre(201));
    EXPECT_EQ(Preferences().CurrentAuthPlatform(), AuthType::ep);

    const std::vector<std::pair<std::string, int>> attempts = {{"secret-1", 200}, {"wrong", 401}};
    for (const auto& [password, status] : attempts) {
        events.clear();
        statuses.clear();
        params.Password = password;
        // There is no sign-out in between, so each attempt starts from the state that the last one
        // left.
        Auth().SignIn(params);
        ASSERT_TRUE(AwaitEvent()) << password;
        EXPECT_THAT(statuses, ElementsAre(status)) << password;
        EXPECT_THAT(events, ElementsAre(status == 200 ? "passed" : "failed")) << password;
    }
    // A taken address is refused.
    events.clear();
    // The loop left the wrong password in `params`; with the first one back, the request equals
    // the sign-up that passed.
    params.Password = "secret-1";
    Auth().SignUp(params);
    ASSERT_TRUE(AwaitEvent());
    EXPECT_THAT(events, ElementsAre("failed"));
    // Covers all that was logged by the sign-ups and the sign-ins, those that failed included.
    for (const std::string& line : Logs.Lines())
        EXPECT_EQ(line.find("secret-1"), std::string::npos) << line;
}

} // namespace
} // namespace qv::test
