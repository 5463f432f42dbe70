/*
 * Checks the client's start-up: when remote switches are fetched, what they change, and when
 * analytics lines are written. Each test scripts the fakes for game services, mobile services and
 * remote configuration first, and then touches the registry, which sets the start-up going. The
 * remote fetch waits for both services, while analytics depends on the game services. Results are
 * read from the managers, the fakes' call lists, the current scene and the log.
 */
#include "accounts/AuthManager.h"
#include "accounts/services/AnalyticsManager.h"
#include "accounts/services/MobileServicesInitiator.h"
#include "accounts/services/ServicesInitiator.h"
#include "accounts/services/WebSettingsManager.h"
#include "core/scenes/SceneNames.h"
#include "platform/native/fake/FakeStartUp.h"
#include "platform/scene/SceneManager.h"
#include "support/ClientHarness.h"
#include "support/Fake.h"

#include <gmock/gmock.h>

#include <functional>

namespace qv::test {
namespace {

using namespace platform;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class ServicesStartUpTest : public ClientHarness {
protected:
    // The empty scene gives the tests a known starting point: a switch that replaces the running
    // scene shows as a changed name.
    ServicesStartUpTest() {
        ChangeSettings({{"DebugLog", true}});
        Service<SceneManager>().Register("running", [] {});
        Service<SceneManager>().LoadImmediate("running");
    }

    // The fakes have to be scripted before this call. Half a second is enough for start-ups and
    // answers that are automatic, and what is not automatic stays pending.
    void StartRegistry() {
        Registry().Auth();
        Advance(0.5);
    }

    WebSettingsManager& WebSettings() { return *Registry().WebSettings(); }
    AnalyticsManager& Analytics() { return *Registry().Analytics(); }
    std::string Scene() const { return Service<SceneManager>().CurrentName(); }

    // Keeps lines that start with the prefix, including its space, so messages from other parts do
    // not count. Whole lines are returned, and callers compare them exactly and in order.
    std::vector<std::string> AnalyticsLines() const {
        std::vector<std::string> lines = Logs.Lines();
        std::erase_if(lines, [](const std::string& line) { return !line.starts_with("AnalyticsManager "); });
        return lines;
    }
};

TEST_F(ServicesStartUpTest, TheRemoteSwitchesAreFetchedOnceWhenBothServicesAreUp) {
    // Only one switch is in the answer. The other must keep its default of true, which shows that
    // an answer is laid over the defaults and does not replace them.
    Fake<FakeRemoteConfig>().Answer.Automatic = RemoteAnswer{.Values = {{"is_avatar_scaling_available", false}}};
    StartRegistry();
    EXPECT_TRUE(Registry().GetServicesInitiator()->IsInitiated());
    EXPECT_TRUE(Registry().GetMobileServicesInitiator()->IsServicesReady());
    // ElementsAre compares the complete list, so a second initialisation or an extra call fails as
    // well as a missing one.
    EXPECT_THAT(Fake<FakeGameServices>().Calls, ElementsAre("Initialize production"));
    EXPECT_THAT(Fake<FakeMobileServices>().Calls,
                ElementsAre("CheckAndFixDependencies", "SetUncaughtExceptionsFatal true"));
    EXPECT_THAT(Fake<FakeRemoteConfig>().Calls, ElementsAre("Fetch"));
    EXPECT_TRUE(Logs.Contains("RemoteConfig configured and ready!"));
    EXPECT_TRUE(Logs.Contains("Fetching data..."));
    EXPECT_TRUE(Logs.Contains("Fetch completed successfully!"));
    // Matches a part of the line, because the fetch time that follows differs from run to run.
    EXPECT_TRUE(Logs.Contains("Remote data loaded and ready (last fetch time "));
    EXPECT_FALSE(WebSettings().IsAvatarScalingEnabled());
    EXPECT_TRUE(WebSettings().IsServerAvailable()) << "an absent key keeps its default";
    EXPECT_EQ(Scene(), "running");
    Advance(5);
    EXPECT_THAT(Fake<FakeRemoteConfig>().Calls, ElementsAre("Fetch")) << "one fetch a run";
}

TEST_F(ServicesStartUpTest, AServerSwitchedOffReplacesTheRunningScene) {
    Fake<FakeRemoteConfig>().Answer.Automatic = RemoteAnswer{.Values = {{"is_server_available", false}}};
    StartRegistry();
    EXPECT_FALSE(WebSettings().IsServerAvailable());
    EXPECT_EQ(Scene(), SceneNames::ServerUnavailable);
    // The scene's name alone would not show that its content was built, so its quit button is
    // looked up too.
    EXPECT_NO_THROW(Find("Canvas/Quit"));
}

TEST_F(ServicesStartUpTest, WithoutTheServicesTheSwitchesStayOnAndNothingIsFetched) {
    // Three ways to be without a service: the game services fail, the mobile services fail, or the
    // mobile services never answer. The last has no failure to react to, so the fetch simply must
    // not begin.
    const std::function<void()> scripts[] = {
        [] { Fake<FakeGameServices>().StartUp.FailWith("no services"); },
        [] { Fake<FakeMobileServices>().StartUp.FailWith("UnavailableMissing"); },
        [] { Fake<FakeMobileServices>().StartUp.Automatic.reset(); },
    };
    for (const auto& script : scripts) {
        // Each case starts from a restarted client. The fixture's constructor does not run again,
        // so the settings are applied anew, and the fakes are scripted only after the restart.
        Restart();
        ChangeSettings({{"DebugLog", true}});
        script();
        // The answer would switch the server off if it were fetched. The switch staying true
        // therefore proves that the answer was not used, beyond the empty call list.
        Fake<FakeRemoteConfig>().Answer.Automatic = RemoteAnswer{.Values = {{"is_server_available", false}}};
        StartRegistry();
        Advance(3);
        EXPECT_THAT(Fake<FakeRemoteConfig>().Calls, IsEmpty());
        EXPECT_TRUE(WebSettings().IsServerAvailable());
        EXPECT_TRUE(WebSettings().IsAvatarScalingEnabled());
        // After a restart the scene need not be "running", so only the unavailable scene is ruled
        // out.
        EXPECT_NE(Scene(), SceneNames::ServerUnavailable);
    }
}

TEST_F(ServicesStartUpTest, EachFetchOutcomeHasItsLine) {
    // Lines needs at least two entries, since Lines[1] labels the failed checks below. The second
    // entry is what tells the throttled outcome from the unknown error, as both begin with the
    // same first line.
    struct Case {
        RemoteAnswer Answer;
        std::vector<std::string> Lines;
    };
    const Case cases[] = {
        {{.Cancelled = true}, {"Fetch canceled.", "Latest Fetch call still pending."}},
        {{.Failure = FetchFailure::Throttled}, {"Fetch encountered an error.", "Fetch throttled until "}},
        {{.Failure = FetchFailure::Error}, {"Fetch encountered an error.", "Fetch failed for unknown reason"}},
    };
    for (const Case& c : cases) {
        Restart();
        Fake<FakeRemoteConfig>().Answer.Automatic = c.Answer;
        StartRegistry();
        for (const std::string& line : c.Lines)
            EXPECT_TRUE(Logs.Contains(line)) << line;
        // No outcome here may be reported as a success, and the server switch keeps its default in
        // each case.
        EXPECT_FALSE(Logs.Contains("Remote data loaded")) << c.Lines[1];
        EXPECT_FALSE(Logs.Contains("Fetch completed successfully!")) << c.Lines[1];
        EXPECT_TRUE(WebSettings().IsServerAvailable());
    }
}

TEST_F(ServicesStartUpTest, EveryEventIsItsOwnLineOnceTheGameServicesAreUp) {
    StartRegistry();
    ASSERT_TRUE(Analytics().IsAnalyticsReady());
    Advance(1);
    // The launch event is written without a call from the test. It is checked and cleared first,
    // so it cannot mix with the lines of the table.
    EXPECT_THAT(AnalyticsLines(), ElementsAre("AnalyticsManager app_launch"));
    Logs.Clear();

    struct Case {
        std::function<void(AnalyticsManager&)> Send;
        const char* Line;
    };
    // The texts are compared exactly. Booleans appear as True or False, and a duration has no
    // needless decimals: 12.5f gives "12.5" and 0 gives "0".
    const Case cases[] = {
        {[](auto& a) { a.SendAuthSuccess("device_id"); }, "AnalyticsManager auth_success"},
        {[](auto& a) { a.SendAutoRoomJoinEvent(); }, "AnalyticsManager auto_room_join"},
        {[](auto& a) { a.SendAutoRoomLeaveEvent(12.5f); }, "AnalyticsManager auto_room_leave. duration: 12.5"},
        {[](auto& a) { a.SendRatingGameStartEvent(3, 2); }, "AnalyticsManager rating_game_start, chips: 0, gameType: 2"},
        {[](auto& a) { a.SendRatingGameFinishEvent(false); }, "AnalyticsManager rating_game_finish False"},
        {[](auto& a) { a.SendRatingGameFinishEvent(true); }, "AnalyticsManager rating_game_finish True"},
        {[](auto& a) { a.SendCreateTableEvent(); }, "AnalyticsManager free_game_create_table"},
        {[](auto& a) { a.SendJoinTableEvent(); }, "AnalyticsManager free_game_join_table"},
        {[](auto& a) { a.SendTableStartEvent(); }, "AnalyticsManager free_game_start"},
        {[](auto& a) { a.SendFreeGameFinishEvent(true); }, "AnalyticsManager free_game_finish"},
        {[](auto& a) { a.SendStartSingleplayerEvent(); }, "AnalyticsManager singleplayer_game_start"},
        {[](auto& a) { a.SendSingleplayerFinishEvent(false); }, "AnalyticsManager singleplayer_game_finish"},
        {[](auto& a) { a.SendHallOfFameOpenedEvent(); }, "AnalyticsManager hall_of_fame_opened"},
        {[](auto& a) { a.SendStoreOpenedEvent(); }, "AnalyticsManager store_opened"},
        {[](auto& a) { a.SendWelcomePopupShownEvent(); }, "AnalyticsManager welcome_popup_shown"},
        {[](auto& a) { a.SendWelcomePopupClosedEvent(true); },
         "AnalyticsManager welcome_popup_closed, data_changed: True"},
        {[](auto& a) { a.SendWelcomePopupClosedEvent(false); },
         "AnalyticsManager welcome_popup_closed, data_changed: False"},
        {[](auto& a) { a.SendWelcomePopupDataChangedEvent(); }, "AnalyticsManager welcome_popup_data_changed"},
        {[](auto& a) { a.SendStartGameButtonClickEvent(); }, "AnalyticsManager start_game_button_click"},
        {[](auto& a) { a.SendNoChipsPopupShownEvent(); }, "AnalyticsManager no_chips_popup_shown, chips: 0"},
        {[](auto& a) { a.SendNoChipsBuyMoreEvent(); }, "AnalyticsManager no_chips_buy_more_click"},
        {[](auto& a) { a.SendGamesCount(17); }, "AnalyticsManager games_count 17"},
        {[](auto& a) { a.SendAutoRoomLeaveEvent(0); }, "AnalyticsManager auto_room_leave. duration: 0"},
    };
    // No frame runs between the call and the check, so the line must be written during the call
    // itself. Clearing first means that a second line from the same event fails its own case.
    for (const Case& c : cases) {
        Logs.Clear();
        c.Send(Analytics());
        EXPECT_THAT(AnalyticsLines(), ElementsAre(c.Line));
    }

    // These four calls write nothing. The whole log is examined here, not just the lines with the
    // analytics prefix.
    Logs.Clear();
    Analytics().SendAuthTry("apple");
    Analytics().SendTopOpenedEvent();
    Analytics().SendBoostersOpenedEvent();
    Analytics().SendBoosterPurchased("booster");
    EXPECT_THAT(Logs.Lines(), IsEmpty());
}

TEST_F(ServicesStartUpTest, WithoutTheGameServicesNoEventIsEverLogged) {
    Fake<FakeGameServices>().StartUp.FailWith("no services");
    StartRegistry();
    Advance(3);
    // Events sent while the services are down must not be logged. The launch event is missing too,
    // since the list is empty.
    Analytics().SendRatingGameFinishEvent(false);
    Analytics().SendNoChipsPopupShownEvent();
    EXPECT_FALSE(Analytics().IsAnalyticsReady());
    EXPECT_THAT(AnalyticsLines(), IsEmpty());
    // Contains on a list of lines compares whole lines, unlike Logs.Contains, which accepts a
    // part. The failure is also required to be at error level.
    EXPECT_THAT(Logs.Lines(LogLevel::Error), Contains("Services Initiator: game services failed to start: no services"));
    EXPECT_THAT(Logs.Lines(), Not(Contains("Services Initiator: game services initialized")));
}

} // namespace
} // namespace qv::test
