/*
 * Plays rewarded videos through the ads manager over a fake mediation SDK and checks the
 * callbacks, the reported state and the music. A test scripts the fake, calls Start to set the
 * load listener and run the start-up frames, then shows a video and steps through it. Finished
 * collects what the show callback hears and Loads what the load listener hears. Both lists belong
 * to the fixture and outlive a Restart, so the loops over cases clear the one they fill.
 */
#include "store/AdsMediationManager.h"
#include "store/ads/MediationChipsRewardedVideo.h"

#include "core/audio/AudioManager.h"
#include "core/audio/MixerVolume.h"
#include "core/preferences/UserPreferenceManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/native/fake/FakeAdMediation.h"
#include "support/ClientHarness.h"
#include "support/Fake.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

class AdsMediationManagerTest : public ClientHarness {
protected:
    FakeAdMediation& Sdk() { return Fake<FakeAdMediation>(); }
    AdsMediationManager& Ads() { return *Registry().Ads(); }
    AudioManager& Audio() { return *Registry().Audio(); }
    // A missing parameter reads as 1, far above the muted level, so it cannot pass for silence.
    float Mixer() const { return Service<AudioMixer>().GetFloat(MusicVolumeParameter).value_or(1); }

    // Start-up, the game services, and a video loaded or not.
    void Start() {
        // The listener is set before the first frames run, so the first load is heard too.
        Ads().SetRewardedAdsLoadedCallback([this](bool loaded) { Loads.push_back(loaded); });
        Audio().SetMusicVolume(0.7f);
        Step(20);
    }

    std::vector<bool> Finished;
    std::vector<bool> Loads;
    std::function<void(bool)> Record = [this](bool rewarded) { Finished.push_back(rewarded); };
};

TEST_F(AdsMediationManagerTest, AVideoEndsInItsCallbacksAndTheMusicComesBack) {
    struct Case {
        const char* Name;
        void (*Script)(FakeAdMediation&);
        std::vector<bool> Heard;
        bool Muted; // While the video is on screen.
    };
    // A watched video calls back twice, true for the reward and then false for the close, so a
    // false after a true does not take the reward away. A skipped video and a failed display give
    // a single false.
    const Case cases[] = {
        {"watched", [](FakeAdMediation&) {}, {true, false}, true},
        {"skipped", [](FakeAdMediation& sdk) { sdk.Viewing.Automatic = AdEnding::Skipped; }, {false}, true},
        {"display failed", [](FakeAdMediation& sdk) { sdk.Display.FailWith("no fill"); }, {false}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Restart();
        Start();
        // The script comes after Restart and before the video is shown, so it holds for this case
        // only.
        c.Script(Sdk());
        // Of these ten frames, the check after Step(4) falls while the video is still up, and
        // Step(20) then runs well past its end.
        Sdk().Viewing.Frames = 10; // The video stays on screen for a while.
        ASSERT_TRUE(Ads().IsReadyRewarded());
        EXPECT_EQ(Ads().StateRewarded(), AdState::Loaded);
        const float before = Mixer();
        Ads().ShowRewardedAd("shop_chips", Record);
        Step(4);
        // Muting works on the mixer alone. The comparison with the flag also requires that a
        // failed display leaves the mixer up.
        EXPECT_EQ(Mixer() <= -79.9f, c.Muted) << Mixer();
        EXPECT_FLOAT_EQ(Audio().MusicVolume(), 0.7f) << "the user's volume is kept";
        EXPECT_FLOAT_EQ(Preferences().MusicVolume(), 0.7f) << "and so is its stored value";
        Step(20);
        EXPECT_EQ(Finished, c.Heard);
        EXPECT_FLOAT_EQ(Mixer(), before);
        EXPECT_FLOAT_EQ(Audio().MusicVolume(), 0.7f);
        Finished.clear();
    }
}

TEST_F(AdsMediationManagerTest, ACloseWithoutADisplaySetsTheMusicToHalf) {
    Start();
    Ads().ShowRewardedAd("podium", Record);
    // The SDK reports a close that no display came before.
    Ads().GetGameObject().GetComponent<MediationChipsRewardedVideo>()->RewardedVideoOnAdClosedEvent({});
    // Start set the volume to 0.7, so 0.5 is a fixed value and not the former volume restored.
    EXPECT_FLOAT_EQ(Audio().MusicVolume(), 0.5f);
}

TEST_F(AdsMediationManagerTest, WithoutAReadyVideoNothingIsShownAndNobodyIsCalled) {
    Ads().ShowRewardedAd("podium", Record); // Before start-up.
    EXPECT_EQ(Ads().StateRewarded(), AdState::Loading);
    Step(30);
    EXPECT_TRUE(Ads().IsReadyRewarded()) << "a video came since";
    EXPECT_THAT(Finished, IsEmpty()) << "the early call is not kept";
    EXPECT_THAT(Sdk().Calls, testing::Not(testing::Contains("Show")));

    struct Case {
        const char* Name;
        void (*Script)(ClientHarness&, FakeAdMediation&);
        std::vector<bool> Loads;
    };
    // A failed initialization and the other provider report no load at all, while a failed load
    // reports one false.
    const Case cases[] = {
        {"init failed", [](ClientHarness&, FakeAdMediation& sdk) { sdk.StartUp.FailWith("no key"); }, {}},
        {"load failed", [](ClientHarness&, FakeAdMediation& sdk) { sdk.Loading.FailWith("no fill"); }, {false}},
        {"second provider",
         [](ClientHarness& h, FakeAdMediation&) {
             h.ChangeSettings({{"CurrentAdsProvider", "secondProvider"}});
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Restart();
        // The failure or the changed setting has to be in place before Start, whose frames run the
        // initialization and the loading.
        c.Script(*this, Sdk());
        Start();
        EXPECT_FALSE(Ads().IsReadyRewarded());
        EXPECT_EQ(Ads().StateRewarded(), AdState::Loading);
        Ads().ShowRewardedAd("shop_chips", Record);
        Step(30);
        EXPECT_THAT(Finished, IsEmpty());
        // Thirty more frames have passed since Start, and still no further load is reported.
        EXPECT_EQ(Loads, c.Loads);
        EXPECT_FALSE(Ads().IsReadyRewarded()) << "never ready again";
        Loads.clear();
    }
}

TEST_F(AdsMediationManagerTest, TheStateIsOnlyLoadingOrLoadedAndTheNextVideoLoadsDuringThisOne) {
    Start();
    EXPECT_THAT(Loads, ElementsAre(true));
    Sdk().Viewing.Frames = 10;
    Ads().ShowRewardedAd("shop_chips", Record);
    std::vector<AdState> states;
    // Twenty frames cover the ten of the video, its close and the time after it. None of them
    // shows a state of its own for playing.
    for (int i = 0; i < 20; ++i) {
        Step();
        states.push_back(Ads().StateRewarded());
    }
    EXPECT_THAT(states, testing::Each(testing::AnyOf(AdState::Loading, AdState::Loaded)));
    EXPECT_THAT(Loads, ElementsAre(true, true)) << "a second video came while the first played";
    EXPECT_EQ(states.back(), AdState::Loaded);
    // A null callback removes the listener, and the next video has to play without one.
    Ads().SetRewardedAdsLoadedCallback(nullptr);
    Ads().ShowRewardedAd("shop_chips", Record);
    Step(30);
    EXPECT_THAT(Loads, ElementsAre(true, true)) << "no listener any more";
    EXPECT_THAT(Sdk().Calls, testing::Contains(testing::StartsWith("SetMetadata ")));
    EXPECT_THAT(Sdk().Calls, testing::Contains("Show")) << "the placement is not handed on";
}

} // namespace
} // namespace qv::test
