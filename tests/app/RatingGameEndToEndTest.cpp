#include "app/RatingGameShortcut.h"
#include "core/scenes/SceneNames.h"
#include "platform/scene/SceneManager.h"
#include "server/Games.h"
#include "server/ServerHarness.h"
#include "tableplay/TablePlayer.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;
using testing::Contains;

// A device signs in from the first scene, joins a rating game, waits for the bots and plays the game on the table
// with the automatic user, all over real loopback HTTP and socket to an in-process back end.
class RatingGameEndToEndTest : public ServerHarness {
protected:
    RatingGameEndToEndTest() {
        ChangeSettings({{"DebugLog", true}, {"DeviceSignInKeyDev", Key}});
        server->Answer("/api/dlc", {.Body = R"({"data":[]})"});
    }

    // The frames that the back end sent of one command type.
    int Sent(std::string_view type) const {
        int count = 0;
        const std::string quoted = "\"type\":\"" + std::string(type) + "\"";
        for (const server::RecordedFrame& frame : server->Frames())
            count += !frame.Incoming && frame.Text.find(quoted) != std::string::npos;
        return count;
    }
};

TEST_F(RatingGameEndToEndTest, ADeviceSignsInJoinsARatingGameAndPlaysItOnTheTableToItsEnd) {
    ASSERT_TRUE(LoadFirstScene());
    RatingGameShortcut& start = RatingGameShortcut::Create();

    tableplay::TablePlayer player({.Seed = 7, .Online = true});
    const Log::Sink previous = Log::SetSink([&](LogLevel level, const std::string& line) {
        player.Observe(level == LogLevel::Error, line);
        previous(level, line);
    });
    const int result = player.Run();
    Log::SetSink(previous);

    ASSERT_EQ(result, 0) << start.Failure();
    EXPECT_TRUE(start.IsDone());
    EXPECT_EQ(Service<SceneManager>().CurrentName(), SceneNames::GamePlay);
    EXPECT_TRUE(player.GameDone());
    EXPECT_THAT(player.Entries(), Contains("OnDealReceived"));
    EXPECT_THAT(player.Entries(), Contains("OnResultsReceived"));
    EXPECT_EQ(player.Entries().back(), "OnUpdateGameDoneReceived");

    // The device signed in by its id, and the game it played is over on the back end.
    bool silent = false;
    for (const server::RecordedRequest& request : server->Requests())
        silent = silent || request.Path == "/api/users/sign_in_silent";
    EXPECT_TRUE(silent);
    const std::string gameId = Preferences().GameId();
    const server::GameTable* table = server->Rating().FindTable(gameId);
    ASSERT_NE(table, nullptr) << gameId;
    EXPECT_TRUE(table->IsFinished());
    EXPECT_EQ(table->SeatAt(1).IsBot, false);
    EXPECT_GE(Sent("update_game_done"), 1);
    EXPECT_EQ(Sent("validation_error"), 0);
    // The automatic user answered every turn in time: no bot ever played its seat.
    EXPECT_EQ(Sent("player_left"), 0);
    EXPECT_EQ(Sent("player_recover"), 0);
}

} // namespace
} // namespace qv::test
