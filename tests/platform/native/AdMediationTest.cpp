/*
 * Takes a rewarded ad through start-up, loading, display and closing, and compares the order of
 * its events. `AdPlayer` subscribes to them and joins their names into one line, while the tests
 * choose how each stage ends and move time on. Requests are answered in later frames, so a test
 * has to step before it compares.
 */
#include "platform/native/desktop/OverlayAdMediation.h"
#include "platform/time/Clock.h"
#include "support/Fake.h"
#include "support/Harness.h"

namespace qv::test {

namespace {

using namespace platform;

// Drives the SDK as the game does: it loads after start-up and again while a video plays.
struct AdPlayer {
    AdPlayer() {
        // Traced before the two handlers at the end, so that an event is written down before they
        // react to it with a load.
        Trace(Sdk.InitSucceeded, "init");
        Trace(Sdk.InitFailed, "init-failed");
        Trace(Ad.Loaded, "loaded");
        Trace(Ad.LoadFailed, "load-failed");
        Trace(Ad.Displayed, "displayed");
        Trace(Ad.DisplayFailed, "display-failed");
        Trace(Ad.Rewarded, "rewarded");
        Trace(Ad.Clicked, "clicked");
        Trace(Ad.Closed, "closed");
        Trace(Ad.InfoChanged, "changed");
        Sdk.InitSucceeded.Subscribe([this] { Ad.Load(); });
        Ad.Displayed.Subscribe([this](const AdInfo&) { Ad.Load(); });
    }

    template <class... Args>
    void Trace(Event<Args...>& event, std::string name) {
        event.Subscribe([this, name](Args...) { Events += (Events.empty() ? "" : " ") + name; });
    }

    // The order of these members matters: `Ad` is created from `Sdk`.
    FakeAdMediation& Sdk = Fake<FakeAdMediation>();
    RewardedAd& Ad = Sdk.CreateRewardedAd("unit");
    std::string Events;
};

using AdMediationTest = Harness;

TEST_F(AdMediationTest, PlaysItsScenario) {
    const std::pair<void (*)(FakeAdMediation&), const char*> cases[] = {
        {[](FakeAdMediation&) {}, "init loaded displayed rewarded closed loaded"},
        {[](FakeAdMediation& sdk) { sdk.ClosesBeforeReward = true; }, "init loaded displayed closed rewarded loaded"},
        {[](FakeAdMediation& sdk) { sdk.Viewing.Automatic = AdEnding::Skipped; },
         "init loaded displayed closed loaded"},
        {[](FakeAdMediation& sdk) { sdk.Display.FailWith("no codec"); }, "init loaded display-failed"},
        {[](FakeAdMediation& sdk) { sdk.Loading.FailWith("no fill"); }, "init load-failed display-failed"},
        {[](FakeAdMediation& sdk) { sdk.StartUp.FailWith("bad key"); }, "init-failed display-failed"},
    };
    for (const auto& [script, expected] : cases) {
        // Each script needs a fresh SDK, or a failure set for one case would carry over to the
        // next. The player comes after it, as it keeps references to the SDK and its ad.
        Restart();
        AdPlayer player;
        script(player.Sdk);
        player.Sdk.Initialize("key");
        // Even a failed start is not reported from inside the call.
        EXPECT_EQ(player.Events, "");
        Step(5);
        player.Ad.Show();
        // Showing uses the loaded ad up at once, and an ad that failed to load was never ready.
        EXPECT_FALSE(player.Ad.IsReady());
        Step(5);
        EXPECT_EQ(player.Events, expected);
    }
}

TEST_F(AdMediationTest, AVideoStaysOnScreenUntilItIsEnded) {
    AdPlayer player;
    // Without an automatic ending the video plays until `Resolve` is called.
    player.Sdk.Viewing.Automatic.reset();
    player.Sdk.Initialize("key");
    Step(2);
    player.Ad.Show();
    Step(9);
    player.Events.clear();
    // A second video cannot start over the first. The refusal must not use up the ad loaded
    // meanwhile, which is still ready at the end.
    player.Ad.Show("again");
    player.Sdk.Click();
    player.Sdk.ChangeInfo();
    player.Sdk.Viewing.Resolve(AdEnding::Watched);
    Step();
    EXPECT_EQ(player.Events, "display-failed clicked changed rewarded closed");
    EXPECT_TRUE(player.Ad.IsReady());
    EXPECT_THAT(player.Sdk.Calls,
                testing::ElementsAre("CreateRewardedAd unit", "Initialize key", "Load", "Show", "Load", "Show again"));
}

TEST_F(AdMediationTest, TheOverlayRewardsOnlyAVideoWatchedToItsEnd) {
    // Has to come before the player, whose constructor creates the ad and subscribes.
    Engine::Current().Install<AdMediation>(std::make_unique<OverlayAdMediation>());
    // With game time standing still, the overlay must count the seconds watched in real time.
    Service<Clock>().SetTimeScale(0);
    AdPlayer player;
    player.Sdk.Initialize("key");
    Step(2);
    // The reward falls due somewhere between 4.5 and 5.1 seconds. The second round shows the ad
    // that was loaded during the first.
    for (const auto& [watched, expected] :
         {std::pair{4.5, "displayed loaded clicked closed"}, {5.1, "displayed loaded clicked rewarded closed"}}) {
        player.Events.clear();
        player.Ad.Show();
        Advance(watched);
        Press("Ad Overlay/Video");
        Press("Ad Overlay/Close");
        Step(2);
        EXPECT_EQ(player.Events, expected);
        EXPECT_FALSE(GameObject::FindInScene("Ad Overlay"));
    }
}

} // namespace

} // namespace qv::test
