/*
 * Covers the debug log, the connection log and the labels with build and server versions. The log
 * tests set the switches through the settings or directly, write lines, and read back both the
 * captured output and the game log text. The server version tests install a fake HTTP client
 * before the label is created, so that its requests are counted and answered by the test. Several
 * tests restart the client, to begin from a fresh state or to show what survives.
 */
#include "core/debug/ClientVersionLabel.h"
#include "core/debug/DebugModeControl.h"
#include "core/debug/QDebug.h"
#include "core/debug/ServerVersionLabel.h"
#include "platform/net/FakeHttpClient.h"
#include "support/ClientHarness.h"

namespace qv::test {
namespace {

using namespace platform;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Uses no fixture, so no engine is running: logging at that point must do nothing rather than
// fail.
TEST(QDebugWithoutEngineTest, IsSilent) {
    const LogCapture logs;
    QDebug::Log("line");
    QDebug::LogError("error");
    QDebug::AddGameMessage("{}", "IN");
    EXPECT_THAT(logs.Lines(), IsEmpty());
    EXPECT_EQ(QDebug::GameLog(), "");
}

class DebugTest : public ClientHarness {
protected:
    // Other managers ask the server for their own things meanwhile.
    static std::size_t VersionRequests(const FakeHttpClient& http) {
        return std::ranges::count_if(http.Requests(), [](const HttpRequest& request) {
            return request.Url.ends_with("/api/version");
        });
    }

    // Puts the text on the same object as the label component and connects the two before the next
    // step runs.
    template <class T>
    T& SpawnLabel() {
        auto& object = GameObject::CreateRect("Label");
        auto& label = object.AddComponent<T>();
        label.Label = object.AddComponent<Text>();
        return label;
    }
};

TEST_F(DebugTest, EachSwitchGatesItsOwnLog) {
    for (const bool debugLog : {false, true}) {
        Restart();
        // The two switches are always opposite, so a log that obeyed the wrong one would fail in
        // both rounds.
        ChangeSettings({{"DebugLog", debugLog}, {"WriteConnectionLog", !debugLog}});
        Registry().Init();
        // Drops the lines written during start-up, so that exactly one or no line is expected
        // below.
        Logs.Clear();
        QDebug::Log("line");
        QDebug::LogError("error");
        QDebug::AddGameMessage("{}", "IN");
        // The bool converts to the expected number of lines, 0 or 1.
        EXPECT_EQ(Logs.Lines(LogLevel::Info).size(), debugLog);
        EXPECT_EQ(Logs.Lines(LogLevel::Error).size(), debugLog);
        EXPECT_EQ(QDebug::GameLog().empty(), debugLog);
    }
}

TEST_F(DebugTest, AnErrorBeforeTheStartUpHonoursTheSettings) {
    ChangeSettings({{"DebugLog", true}});
    QDebug::Log("too early");
    QDebug::LogError("early error");
    Step();
    // Before start-up the plain line is lost, but the error gets through.
    EXPECT_THAT(Logs.Lines(), ElementsAre("early error"));
}

TEST_F(DebugTest, TheConnectionLogKeepsItsNewestEntriesInLocalTime) {
    QDebug::SetSwitches(false, true);
    // 22:07:09 UTC with an offset of three hours is 01:07:09 on the next day, so the date has to
    // change as well.
    Service<Clock>().SetUtcNow(std::chrono::sys_days{2024y / 3 / 5} + 22h + 7min + 9s, 3h);
    // Braces in a message are text and must not be taken for a format placeholder.
    QDebug::AddGameMessage("{0}", "OUT");
    QDebug::AddGameMessage("reply", "IN");
    EXPECT_EQ(QDebug::GameLog(), "time: 2024-03-06--01-07-09\ntype: OUT\nmessage: {0}\n\n"
                                 "time: 2024-03-06--01-07-09\ntype: IN\nmessage: reply\n\n");

    // The four texts alone come to about the limit, and their headers push the log over it. The
    // oldest entries go first, here both earlier ones and the one with a, so the log begins with
    // the header of b.
    for (const char filler : {'a', 'b', 'c', 'd'})
        QDebug::AddGameMessage(std::string(QDebug::MaxGameLogBytes / 4, filler), "IN");
    const std::string log = QDebug::GameLog();
    EXPECT_LE(log.size(), QDebug::MaxGameLogBytes);
    EXPECT_THAT(log.substr(0, 60), HasSubstr("message: bbb"));
    EXPECT_TRUE(log.ends_with("ddd\n\n"));
}

TEST_F(DebugTest, TheAccessTokenReachesNoLog) {
    ChangeSettings({{"DebugLog", true}, {"WriteConnectionLog", true}});
    Preferences().SetSession(QSession(R"({"data": {"user_id": "u1", "jwt": "hush-hush"}})"));
    const std::string stored = Preferences().Session().ToString();
    // Makes sure the text really holds the token; without it, the checks for its absence would
    // prove nothing.
    ASSERT_THAT(stored, HasSubstr("hush-hush"));
    QDebug::Log("careless: " + stored);
    QDebug::AddGameMessage(stored, "IN");
    // Looks for the beginning of the token only, so a partly masked one fails too. The user id
    // must remain readable.
    EXPECT_THAT(QDebug::GameLog(), testing::AllOf(HasSubstr("u1"), testing::Not(HasSubstr("hush"))));

    Restart();
    // Masking concerns the logs alone: the stored session still has the whole token after a
    // restart.
    EXPECT_EQ(Preferences().Session().AccessToken, "hush-hush");
    EXPECT_TRUE(Logs.Contains("careless"));
    EXPECT_FALSE(Logs.Contains("hush"));
}

TEST_F(DebugTest, BuildInformationComesFromTheSettings) {
    for (const bool debugMode : {false, true}) {
        Restart();
        ChangeSettings({{"VisibleClientVersion", "2.5 beta"}, {"DebugMode", debugMode}});
        auto& version = SpawnLabel<ClientVersionLabel>();
        auto& control = Spawn<DebugModeControl>();
        control.Container = GameObject::Create("Container");
        // Starts in the opposite state, so the control has to act in both rounds.
        control.Container->SetActive(!debugMode);
        Step();
        EXPECT_EQ(version.Label->GetText(), "2.5 beta");
        EXPECT_EQ(control.Container->ActiveSelf(), debugMode);
    }
}

TEST_F(DebugTest, TheServerVersionIsAskedForEveryTwoSecondsUntilItComes) {
    auto& http = Engine::Current().Install<HttpClient>(std::make_unique<FakeHttpClient>());
    http.Route("/api/version", HttpResponse::Finished(500));
    auto& label = SpawnLabel<ServerVersionLabel>();
    Advance(3.9);
    EXPECT_EQ(label.Label->GetText(), "null");
    // Requests go out at the start and after two seconds; the failed answers leave the label at
    // null. The third is due at four seconds, which the next 0.3 seconds reach.
    EXPECT_EQ(VersionRequests(http), 2u);

    http.Route("/api/version", HttpResponse::Finished(200, R"({"data": {"version": "3.1"}})"));
    Advance(0.3);
    EXPECT_EQ(label.Label->GetText(), "3.1");
    Advance(5);
    // Five more seconds would have room for two further requests, so the count shows that asking
    // stops after the answer.
    EXPECT_EQ(VersionRequests(http), 3u);

    // A successful answer without a version shows none, unlike a failed request.
    http.Route("/api/version", HttpResponse::Finished(200, "{}"));
    label.UpdateVersion();
    Step(2);
    EXPECT_EQ(label.Label->GetText(), "none");
}

TEST_F(DebugTest, AnAnswerForALabelThatIsGoneIsDropped) {
    auto& http = Engine::Current().Install<HttpClient>(std::make_unique<FakeHttpClient>());
    // No route is set, so the request stays open until the test answers it by hand, after the
    // label is destroyed.
    auto& label = SpawnLabel<ServerVersionLabel>();
    Step();
    label.GetGameObject().Destroy();
    Step();
    ASSERT_TRUE(http.Respond("/api/version", HttpResponse::Finished(500)));
    // Longer than the two-second interval, so a retry started by the failed answer would be
    // counted.
    Advance(3);
    EXPECT_EQ(VersionRequests(http), 1u);
}

} // namespace
} // namespace qv::test
