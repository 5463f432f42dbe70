/*
 * Checks what a guarded scene does with a stored session: let it pass, try again later, or go to
 * the authorization scene. The tests store a session and a profile in the preferences, add a
 * SessionChecker, and count the verify_token requests at the local back end. The checker is
 * reached through its static instance, and its absence shows that it has finished.
 */
#include "accounts/session/SessionChecker.h"
#include "accounts/AuthManager.h"
#include "platform/scene/SceneManager.h"
#include "server/ServerHarness.h"

namespace qv::test {
namespace {

using namespace platform;
using server::RecordedRequest;
using server::ScriptedAnswer;
using server::User;

class SessionCheckerTest : public ServerHarness {
protected:
    // Staying in "guarded" means the checker let the user through. Its other outcome is a change
    // to "authorization".
    SessionCheckerTest() {
        ChangeSettings({{"DebugLog", true}});
        Service<SceneManager>().Register("guarded", [] {});
        Service<SceneManager>().LoadImmediate("guarded");
    }

    // The session belongs to a user the back end really has, with a token issued for that id, so
    // verify_token can succeed. Without the profile the checker would leave before asking the back
    // end.
    void StoreSignedIn(bool withProfile = true) {
        const User user = server->Data().CreateUser("Ann");
        QSession session;
        session.UserId = user.Id;
        session.AccessToken = server->TokenFor(user.Id);
        Preferences().SetSession(session);
        if (withProfile)
            Preferences().SetUserRating(UserRating(R"({"id":"1","username":"Ann"})"));
    }

    void AddChecker() {
        Build([] { GameObject::Create("Checker").AddComponent<SessionChecker>(); });
    }

    int Checks() {
        int count = 0;
        for (const RecordedRequest& request : server->Requests())
            count += request.Path == "/api/users/verify_token";
        return count;
    }

    std::string Scene() const { return Service<SceneManager>().CurrentName(); }
    bool Alive() const { return SessionChecker::instance.Get() != nullptr; }
};

TEST_F(SessionCheckerTest, WithoutASessionOrAProfileItGoesToAuthorizationAtOnce) {
    // The first round has no session, the second has one but no profile. Two frames suffice in
    // both, as there is no answer to wait for.
    for (const bool session : {false, true}) {
        Restart();
        ChangeSettings({{"DebugLog", true}});
        if (session) {
            QSession stored;
            stored.UserId = "1";
            stored.AccessToken = "t";
            Preferences().SetSession(stored);
        }
        AddChecker();
        Step(2);
        EXPECT_EQ(Scene(), "authorization") << session;
        EXPECT_FALSE(Alive()) << session;
    }
}

TEST_F(SessionCheckerTest, AValidSessionPassesAndTheCheckerGoes) {
    StoreSignedIn();
    AddChecker();
    AddChecker(); // A second one removes itself.
    Step();
    ASSERT_TRUE(PumpUntil([&] { return Registry().Auth()->IsAuthorized(); }));
    Step(2);
    EXPECT_FALSE(Alive());
    // Two checkers were added, but the one that stayed sent a single request.
    EXPECT_EQ(Checks(), 1);
    EXPECT_EQ(Scene(), "guarded");

    // Signed in already: no check at all.
    AddChecker();
    Step(2);
    EXPECT_FALSE(Alive());
    EXPECT_EQ(Checks(), 1);
}

TEST_F(SessionCheckerTest, OtherFailuresAreRetriedEvery3sAndA401EndsInAuthorization) {
    StoreSignedIn();
    server->Answer("/api/users/verify_token", {.Status = 500, .Body = "{}"});
    AddChecker();
    // In round 1 the first failure is logged, 2.9 s later there is still one check, and 0.2 s more
    // passes the 3 s mark, so the second goes out. Round 2 repeats this with the third.
    for (int check = 1; check <= 2; ++check) {
        ASSERT_TRUE(PumpUntil([&] { return Logs.Count("Auth Failed (token)") == check; })) << check;
        Advance(2.9);
        EXPECT_EQ(Checks(), check) << check;
        Advance(0.2);
        ASSERT_TRUE(PumpUntil([&] { return Checks() == check + 1; })) << check;
    }
    EXPECT_TRUE(Alive());
    server->Answer("/api/users/verify_token", {.Status = 401, .Body = R"({"error":"unauthorized"})"});
    // Time has to advance inside the wait, since the next check comes only when its 3 s have
    // passed. The 401 then ends the retries and removes the session.
    ASSERT_TRUE(PumpUntil([&] {
        Advance(0.1);
        return Scene() == "authorization";
    }));
    EXPECT_FALSE(Alive());
    EXPECT_FALSE(Preferences().HasSession());
}

TEST_F(SessionCheckerTest, ACheckThatTheBusyManagerWouldDropIsTriedAgain) {
    StoreSignedIn();
    // The stalled answer keeps the sign-in unfinished, so the manager is still busy when the
    // checker makes its first try.
    server->Answer("/api/users/sign_in_silent", {.Do = ScriptedAnswer::Action::Stall});
    AuthParams device;
    device.AuthType = AuthType::device_id;
    Registry().Auth()->SignIn(device);
    ASSERT_TRUE(Registry().Auth()->IsBusy());
    AddChecker();
    Step();
    EXPECT_TRUE(Logs.Contains("SessionChecker the accounts manager is busy; checking again later"));
    EXPECT_EQ(Checks(), 0);
    // The stalled sign-in is dropped by a sign-out; the next try goes through.
    Registry().Auth()->SignOut();
    // Stored again after the sign-out, so that the retry finds a session and a profile.
    StoreSignedIn();
    // Just past the 3 s between tries. The request count goes from 0 to 1, so the deferred try had
    // sent nothing.
    Advance(3.1);
    ASSERT_TRUE(PumpUntil([&] { return Checks() == 1; }));
}

} // namespace
} // namespace qv::test
