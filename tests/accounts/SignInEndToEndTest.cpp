#include "accounts/AuthManager.h"
#include "backend/packs/DlcManager.h"
#include "core/popups/PopupController.h"
#include "platform/native/fake/FakeDeviceIdentity.h"
#include "server/ServerHarness.h"
#include "support/Fake.h"

namespace qv::test {
namespace {

using namespace platform;
using server::RecordedFrame;
using server::RecordedRequest;

// The whole sign-in from the first scene, over the client's curl and Asio back ends to an in-process back end whose
// data outlive restarts of the client.
class SignInEndToEndTest : public ServerHarness {
protected:
    SignInEndToEndTest() { Configure(); }

    void Configure() {
        ChangeSettings({{"DebugLog", true}, {"DeviceSignInKeyDev", Key}});
        server->Answer("/api/dlc", {.Body = R"({"data":[]})"});
    }

    // Quits and starts the client again; the back end starts again on the same data.
    void RestartClient() {
        Restart();
        auto& engine = Engine::Current();
        engine.Install<HttpClient>(CreateCurlHttpClient());
        engine.Install<SocketBackend>(CreateAsioSocketBackend());
        backEnds = &engine.Install<LocalBackEnds>(std::make_unique<LocalBackEnds>());
        server = &StartServer(Folder.Path() / "server");
        PointClientAt(*server);
        Configure();
    }

    // From the first scene, as the application starts, to the scene that the sign-in leads to.
    void Run(const std::string& until) {
        ASSERT_TRUE(RunFromFirstSceneUntil(until));
        Step(3);
    }

    int Requests(std::string_view path) {
        int count = 0;
        for (const RecordedRequest& request : server->Requests())
            count += request.Path == path;
        return count;
    }

    bool LobbyJoined() {
        return PumpUntil([&] {
            Step();
            for (const RecordedFrame& frame : server->Frames())
                if (frame.Incoming && frame.Text.find("\"lobby\"") != std::string::npos &&
                    frame.Text.find("phx_join") != std::string::npos)
                    return true;
            return false;
        });
    }
};

TEST_F(SignInEndToEndTest, AFreshDeviceSignsUpThenComesBackByTokenAndAfterARevokedTokenByDevice) {
    Run("main menu");
    EXPECT_TRUE(Registry().Auth()->IsAuthorized());
    EXPECT_EQ(Preferences().CurrentAuthPlatform(), AuthType::device_id);
    EXPECT_EQ(Requests("/api/users/sign_in_silent"), 1);
    EXPECT_TRUE(Logs.Contains("Auth Passed"));
    EXPECT_TRUE(LobbyJoined());
    const QSession first = Preferences().Session();

    RestartClient();
    Run("main menu");
    EXPECT_EQ(Requests("/api/users/verify_token"), 1);
    EXPECT_EQ(Requests("/api/users/sign_in_silent"), 0);
    EXPECT_EQ(Preferences().Session().AccessToken, first.AccessToken);
    EXPECT_TRUE(LobbyJoined());

    ASSERT_TRUE(server->RevokeToken(first.AccessToken));
    RestartClient();
    // An hour on, so that the new token is not the same text as the old one.
    Service<Clock>().SetUtcNow(Service<Clock>().UtcNow() + std::chrono::hours(1));
    Run("main menu");
    EXPECT_EQ(Requests("/api/users/verify_token"), 1);
    EXPECT_EQ(Requests("/api/users/sign_in_silent"), 1);
    EXPECT_EQ(Preferences().Session().UserId, first.UserId);
    EXPECT_NE(Preferences().Session().AccessToken, first.AccessToken);
    EXPECT_TRUE(Registry().Auth()->IsAuthorized());
}

TEST_F(SignInEndToEndTest, ABannedDeviceLandsOnTheSignInChoicesWithTheBanPopup) {
    Run("main menu");
    server->BanUser(Preferences().Session().UserId);
    RestartClient();
    Run("authorization");
    // The token check is refused with 401 and the device sign-in too, with code 10.
    EXPECT_EQ(Requests("/api/users/verify_token"), 1);
    EXPECT_EQ(Requests("/api/users/sign_in_silent"), 1);
    EXPECT_FALSE(Preferences().HasSession());
    // The popup belongs to the authorization scene: a device sign-in from there shows it.
    AuthParams device;
    device.AuthType = AuthType::device_id;
    Registry().Auth()->SignIn(device);
    ASSERT_TRUE(PumpUntil([&] { return PopupController::Instance->GetPopup(PopupType::AuthError10)->IsOpen(); }));
    EXPECT_TRUE(Find("Canvas/Buttons Google Play").ActiveSelf());
}

TEST_F(SignInEndToEndTest, ARefusedDeviceSignInShowsTheBuildsButtons) {
    ChangeSettings({{"CurrentAndroidStore", "rustore"}});
    server->Answer("/api/users/sign_in_silent", {.Status = 401, .Body = R"({"error":"unauthorized","code":0})"});
    Run("authorization");
    EXPECT_FALSE(Find("Canvas/Buttons Google Play").ActiveSelf());
    EXPECT_TRUE(Find("Canvas/Buttons RuStore").ActiveSelf());
    EXPECT_FALSE(Find("Canvas/Buttons iOS").ActiveSelf());
    EXPECT_FALSE(Registry().Auth()->IsAuthorized());
}

} // namespace
} // namespace qv::test
