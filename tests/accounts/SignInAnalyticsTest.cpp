/*
 * Signs a device in against an in-process back end and checks when, and whether, the follow-up
 * analytics requests go out. SignIn() runs the login and returns once the success event is in the
 * log; the tests then move the clock past the 2 s and 3 s marks and look at the requests the
 * server recorded, the client's log and the stored user data. The fake ad tracking supplies the
 * advertising id, so it has to be set before SignIn().
 */
#include "accounts/AuthManager.h"
#include "platform/native/fake/FakeAdTracking.h"
#include "server/ServerHarness.h"
#include "support/Fake.h"

namespace qv::test {
namespace {

using namespace platform;
using server::RecordedRequest;

// What the analytics do after each passed sign-in: the event at once, the advertising id after 2 s when the device
// tracks, the games count after 3 s.
class SignInAnalyticsTest : public ServerHarness {
protected:
    SignInAnalyticsTest() { ChangeSettings({{"DebugLog", true}, {"DeviceSignInKeyDev", Key}}); }

    int Requests(std::string_view path) {
        int count = 0;
        for (const RecordedRequest& request : server->Requests())
            count += request.Path == path;
        return count;
    }

    void SignIn() {
        Registry().Auth();
        Advance(0.5); // The game services come up.
        AuthParams device;
        device.AuthType = AuthType::device_id;
        Registry().Auth()->SignIn(device);
        ASSERT_TRUE(PumpUntil([&] { return Logs.Contains("AnalyticsManager auth_success"); }));
        // Written within the 3 s before the count is asked for, so the log later reads
        // "games_count 17".
        server->Data().SetUserValue(Preferences().Session().UserId, "games_count", "17");
    }
};

TEST_F(SignInAnalyticsTest, TheAdvertisingIdFollowsAfter2sAndTheGamesCountAfter3s) {
    Fake<FakeAdTracking>().Identifier.Automatic = AdvertisingId{.Id = "ad-1", .TrackingEnabled = true};
    SignIn();
    Advance(1.9);
    EXPECT_EQ(Requests("/api/purchase/adid"), 0);
    // 1.9 + 0.2 puts the clock at 2.1 s, just past the first mark; the next two steps reach 2.9 s
    // and then 3.1 s, on either side of the second.
    Advance(0.2);
    ASSERT_TRUE(PumpUntil([&] { return Requests("/api/purchase/adid") == 1; }));
    Advance(0.8);
    EXPECT_EQ(Requests("/api/purchase/games"), 0);
    Advance(0.2);
    ASSERT_TRUE(PumpUntil([&] { return Logs.Contains("AnalyticsManager games_count 17"); }));
    EXPECT_EQ(server->Data().UserValue(Preferences().Session().UserId, "adid_android"), "ad-1");
}

TEST_F(SignInAnalyticsTest, NoAdvertisingIdGoesWithoutTrackingOrWhenItIsBlank) {
    const AdvertisingId ids[] = {{.Id = "ad-1", .TrackingEnabled = false}, {.Id = "  ", .TrackingEnabled = true}};
    for (const AdvertisingId& id : ids) {
        Restart();
        ChangeSettings({{"DebugLog", true}, {"DeviceSignInKeyDev", Key}});
        auto& engine = Engine::Current();
        engine.Install<HttpClient>(CreateCurlHttpClient());
        engine.Install<SocketBackend>(CreateAsioSocketBackend());
        backEnds = &engine.Install<LocalBackEnds>(std::make_unique<LocalBackEnds>());
        // The bool becomes 0 or 1, giving the folders server-0 and server-1, so the two cases
        // share no data.
        server = &StartServer(Folder.Path() / ("server-" + std::to_string(id.TrackingEnabled)));
        PointClientAt(*server);
        Fake<FakeAdTracking>().Identifier.Automatic = id;
        SignIn();
        Advance(3.1);
        ASSERT_TRUE(PumpUntil([&] { return Logs.Contains("AnalyticsManager games_count 17"); })) << id.Id;
        EXPECT_EQ(Requests("/api/purchase/adid"), 0) << id.TrackingEnabled;
        // The id is asked for even when it is not sent: the filter works on the answer.
        EXPECT_EQ(std::ranges::count(Fake<FakeAdTracking>().Calls, "RequestAdvertisingId"), 1) << id.TrackingEnabled;
    }
}

} // namespace
} // namespace qv::test
