/*
 * Runs the start scene from finished packs through the licence terms check to the sign-in, and
 * checks where each kind of back end answer leads. Scripted answers replace single server paths,
 * while the clock moves only by the amounts a test asks for, so delays can be checked on both
 * sides of their limit. The tests first finish the packs, then load the scene, then pass the 200
 * ms before the terms check. Log lines and recorded requests show which step was reached.
 */
#include "accounts/AuthManager.h"
#include "accounts/start/AuthStarter.h"
#include "accounts/start/LicenseTermsBlock.h"
#include "backend/packs/DlcManager.h"
#include "core/popups/PopupController.h"
#include "core/screen/CameraScaler.h"
#include "platform/scene/SceneManager.h"
#include "server/ServerHarness.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;
using server::RecordedRequest;
using server::ScriptedAnswer;
using server::User;

// For 3 this gives {"data":{"license_terms_version":3}}.
std::string TermsBody(int version) {
    return WriteJson(Json{{"data", {{"license_terms_version", version}}}});
}

// The start scene against the local back end; the packs list is empty, so the download is over at once.
class StartSceneTest : public ServerHarness {
protected:
    StartSceneTest() {
        ChangeSettings({{"DebugLog", true}, {"DeviceSignInKeyDev", Key}});
        server->Answer("/api/dlc", {.Body = R"({"data":[]})"});
    }

    // Called before LoadStart(), so that the scene finds the packs finished on its first steps.
    // The clock moves 0.05 s per poll here, which is harmless only while no start scene timer is
    // being measured.
    void PacksDone() {
        ASSERT_TRUE(PumpUntil([&] {
            Advance(0.05);
            return Registry().DLC()->IsDone();
        }));
    }

    void LoadStart() {
        ASSERT_TRUE(Service<SceneManager>().LoadImmediate("start"));
        Step();
    }

    // Looked up anew on each call, because loading the scene again replaces the objects; a kept
    // reference would outlive its scene.
    AuthStarter& Starter() { return *Find("Canvas/Start").GetComponent<AuthStarter>(); }
    LicenseTermsBlock& Terms() { return *Find("Canvas/Start").GetComponent<LicenseTermsBlock>(); }
    bool TermsPopupOpen() { return PopupController::Instance->GetPopup(PopupType::LicenseTermsVersion)->IsOpen(); }
    std::string Scene() const { return Service<SceneManager>().CurrentName(); }

    // Steps, without letting time pass, until the line is logged.
    bool AwaitLog(std::string_view line, int count = 1) {
        // The count is a lower bound over the whole log since it was last cleared, so a caller
        // awaiting a repeat has to raise it, as the retry test does with its attempt number.
        return PumpUntil([&] { return Logs.Count(line) >= count; });
    }

    int Requests(std::string_view path) {
        int count = 0;
        for (const RecordedRequest& request : server->Requests())
            count += request.Path == path;
        return count;
    }
};

TEST_F(StartSceneTest, PacksDoneAtOnceFillTheBarAndTheTermsCheckFollows200msLater) {
    PacksDone();
    LoadStart();
    EXPECT_TRUE(Logs.Contains("AuthStarter DownloadProgress 1"));
    EXPECT_EQ(Starter().DLCProgress->FillAmount(), 1);
    // With the fill at 1 the bar's rectangle is as wide as the whole screen.
    EXPECT_FLOAT_EQ(Starter().DLCProgressRect->Size().x, CameraScaler::GetWidhtInUnitNoSafeAreaExpand());
    EXPECT_FLOAT_EQ(Starter().DLCProgressRect->Size().y, 128);
    EXPECT_TRUE(Starter().DoneLabel->ActiveSelf());
    EXPECT_FALSE(Starter().DownloadLabel->ActiveSelf());
    EXPECT_FALSE(Starter().PrepareValue->GetGameObject().ActiveSelf());
    Advance(0.18);
    EXPECT_FALSE(Logs.Contains("AuthStarter LicenseTermsBlock.Check"));
    // 0.18 s was still too early; 0.22 s in total is past the 200 ms.
    Advance(0.04);
    EXPECT_TRUE(Logs.Contains("AuthStarter LicenseTermsBlock.Check"));
}

struct TermsCase {
    const char* Name;
    // -1 stands for a device that has not accepted any terms yet.
    int Stored;
    ScriptedAnswer Answer;
    bool Popup;
    int StoredAfterConfirm; // When the popup shows.
};

TEST_F(StartSceneTest, TheConsentPopupShowsForANewerVersionOnly) {
    // The sign-in that follows waits, so that only the terms step is seen.
    server->Answer("/api/users/sign_in_silent", {.Do = ScriptedAnswer::Action::Stall});
    // The popup depends on the stored value as well as the answer. With -1 it shows even after a
    // 500, but confirming then has no version to store, so -1 stays. With 3 stored, only the
    // answer 4 opens it; 3, 2 and a failure go straight on.
    const TermsCase cases[] = {
        {"first run", -1, {.Body = TermsBody(3)}, true, 3},
        {"first run, no answer", -1, {.Status = 500, .Body = "{}"}, true, -1},
        {"a newer version", 3, {.Body = TermsBody(4)}, true, 4},
        {"the same version", 3, {.Body = TermsBody(3)}, false, 3},
        {"an older version", 3, {.Body = TermsBody(2)}, false, 3},
        {"no answer", 3, {.Status = 500, .Body = "{}"}, false, 3},
    };
    PacksDone();
    for (const TermsCase& c : cases) {
        server->Answer("/api/license_terms_version", c.Answer);
        Preferences().SetLicenseTermsVersion(c.Stored);
        // Lines of the previous case would otherwise satisfy the waits and spoil the counts below.
        Logs.Clear();
        LoadStart();
        Advance(0.25);
        if (c.Popup) {
            ASSERT_TRUE(PumpUntil([&] { return TermsPopupOpen(); })) << c.Name;
            Step(2);
            EXPECT_FALSE(Logs.Contains("AuthStarter ContinueStart")) << c.Name;
            Terms().Confirm();
            // A second press must not continue the start again, hence the count of exactly one.
            Terms().Confirm();
            EXPECT_EQ(Logs.Count("AuthStarter ContinueStart"), 1) << c.Name;
        } else {
            ASSERT_TRUE(AwaitLog("AuthStarter ContinueStart")) << c.Name;
            EXPECT_FALSE(TermsPopupOpen()) << c.Name;
        }
        // Checked without a popup too: an answer of 2 must not lower a stored 3.
        EXPECT_EQ(Preferences().LicenseTermsVersion(), c.StoredAfterConfirm) << c.Name;
        EXPECT_TRUE(Logs.Contains("AuthStarter Verify Device Id Start")) << c.Name;
    }
}

TEST_F(StartSceneTest, WithTheBackEndDownACachedProfileEntersTheMenuAfterFourChecks) {
    const User known = server->Data().CreateUser("Ann");
    // The session and the rating together make up the cached profile that lets the client into the
    // menu without a passed check.
    Preferences().SetSession(QSession(WriteJson(Json{{"data", {{"user_id", known.Id}, {"jwt", "x"}}}})));
    Preferences().SetUserRating(UserRating(R"({"id":"1","username":"Ann"})"));
    Preferences().SetLicenseTermsVersion(1);
    server->Answer("/api/users/verify_token", {.Status = 503, .Body = "{}"});
    PacksDone();
    LoadStart();
    Advance(0.2);
    // Time passes only while no check is under way, so the times are those of the schedule.
    std::vector<double> checks;
    double first = -1;
    ASSERT_TRUE(PumpUntil([&] {
        // More start lines than noted times means that a new check has begun. Times are relative
        // to the first one, which is therefore 0.
        if (Logs.Count("AuthStarter VerifyToken Start") > static_cast<int>(checks.size())) {
            if (first < 0)
                first = Service<Clock>().Time();
            checks.push_back(Service<Clock>().Time() - first);
        }
        if (Scene() == "main menu")
            return true;
        // As many failures as checks means none is in flight. Stepping during a request would add
        // the network's real duration to the schedule.
        if (Logs.Count("Auth Failed (token)") == static_cast<int>(checks.size()))
            Step();
        return false;
    }));
    EXPECT_FALSE(Registry().Auth()->IsAuthorized());
    // A 503 says nothing about the token, so the client does not fall back to the device sign-in.
    EXPECT_EQ(Requests("/api/users/sign_in_silent"), 0);
    // The checks are 1.5 s apart; the tolerance grows because each wait ends on a whole step and
    // the overshoot adds up.
    EXPECT_THAT(checks, testing::ElementsAre(0, testing::DoubleNear(1.5, 0.02), testing::DoubleNear(3, 0.03),
                                             testing::DoubleNear(4.5, 0.04)));
}

TEST_F(StartSceneTest, ARejectedTokenAndARejectedDeviceLeadToTheAuthorizationScene) {
    Preferences().SetSession(QSession(R"({"data":{"user_id":"1","jwt":"revoked"}})"));
    Preferences().SetLicenseTermsVersion(1);
    server->Answer("/api/users/sign_in_silent", {.Status = 401, .Body = R"({"error":"unauthorized","code":0})"});
    PacksDone();
    LoadStart();
    Advance(0.2);
    ASSERT_TRUE(PumpUntil([&] { return Scene() == "authorization"; }));
    // One request each: a refusal is final here, unlike the failures that are repeated in the
    // neighbouring tests.
    EXPECT_EQ(Requests("/api/users/verify_token"), 1);
    EXPECT_EQ(Requests("/api/users/sign_in_silent"), 1);
    EXPECT_FALSE(Preferences().HasSession());
}

TEST_F(StartSceneTest, ADeviceSignInThatFailsOtherwiseIsRetriedEvery1500ms) {
    Preferences().SetLicenseTermsVersion(1);
    server->Answer("/api/users/sign_in_silent", {.Status = 500, .Body = "{}"});
    PacksDone();
    LoadStart();
    Advance(0.2);
    for (int attempt = 1; attempt <= 3; ++attempt) {
        ASSERT_TRUE(AwaitLog("Auth Failed", attempt)) << attempt;
        Advance(1.45);
        // For attempt 1 the server has still seen one request at 1.45 s and gets the second by
        // 1.55 s. After the loop it has seen four.
        EXPECT_EQ(Requests("/api/users/sign_in_silent"), attempt) << attempt;
        Advance(0.1);
        ASSERT_TRUE(PumpUntil([&] { return Requests("/api/users/sign_in_silent") == attempt + 1; })) << attempt;
    }
    // Gives the path back to the server's own handling, so a later retry passes.
    server->ClearAnswer("/api/users/sign_in_silent");
    ASSERT_TRUE(RunScenesUntil("main menu"));
    EXPECT_TRUE(Registry().Auth()->IsAuthorized());
    EXPECT_EQ(Preferences().CurrentAuthPlatform(), AuthType::device_id);
    EXPECT_FALSE(Preferences().NewGuestProfile);
}

} // namespace
} // namespace qv::test
