/*
 * Plays the whole way back into a running rating game: stored session, sign-in, resume button,
 * scene change and the join of the game's topic on the socket. User, session and game are in place
 * before the menu loads, because the sign-in and the resume button work from them. After the press
 * the evidence comes from the log, the names of the loaded scenes and the frames the server
 * recorded.
 */
#include "MenuFixture.h"
#include "accounts/AuthManager.h"
#include "backend/http/HttpWrapper.h"
#include "menu/selectgame/RecoverGameButton.h"
#include "menu/selectgame/SelectGameView.h"
#include "server/Games.h"
#include "server/ServerHarness.h"
#include "table/Quorvane.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;

// A rating game of the user runs on the local back end; the menu offers it and the table joins it.
class ResumeEndToEndTest : public MenuFixture<ServerHarness> {};

TEST_F(ResumeEndToEndTest, TheMenuResumesTheRunningGameAndTheTableJoinsItOverTheSocket) {
    const server::User user = server->Data().CreateUser("Ann");
    StoreSession(user.Id, server->TokenFor(user.Id));
    const std::string game = RunningRatingGame(user.Id);
    ASSERT_FALSE(game.empty());

    std::vector<std::string> loaded;
    // Subscribed before the menu loads. The handler keeps a reference to the local list, which the
    // wait for the table's scene reads.
    Service<SceneManager>().SceneLoaded.Subscribe([&](const std::string& name) { loaded.push_back(name); });
    LoadMenu();
    ASSERT_TRUE(PumpUntil([] { return Managers::Instance()->Auth()->IsAuthorized(); }));
    Press("Canvas/Home/Container/Start");
    Frames(10);
    Press("Canvas/Select Game/Tabs/Tab1/Header");
    Step(20, 1.0 / 60);
    auto& view = *Find("Canvas/Select Game").GetComponent<SelectGameView>();
    ASSERT_TRUE(PumpUntil([&] { return view.RatingGameRecover->GetGameObject().ActiveSelf(); }));
    EXPECT_FALSE(view.RegularGame->Interactable());
    EXPECT_EQ(view.RatingGameRecover->CurrentGame(), game);

    // Drops earlier traffic, so that the frames searched below were recorded after the press.
    server->ForgetRecorded();
    Press(*view.RatingGameRecover);
    ASSERT_TRUE(PumpUntil([&] { return Logs.Contains("GameRecovered"); }));
    EXPECT_EQ(Preferences().GameId(), game);
    Advance(0.4);
    ASSERT_TRUE(PumpUntil([&] { return !loaded.empty() && loaded.back() == "game play"; }));
    // The closing quote is part of the pattern: for a game g7 it reads "topic":"gameplay:g7",
    // which the topic of a game g71 does not contain.
    const std::string join = R"("topic":"gameplay:)" + game + R"(")";
    const auto seen = [&](bool incoming, const char* what) {
        return PumpUntil([&] {
            for (const server::RecordedFrame& frame : server->Frames())
                if (frame.Incoming == incoming && frame.Text.find(join) != std::string::npos &&
                    frame.Text.find(what) != std::string::npos)
                    return true;
            return false;
        });
    };
    EXPECT_TRUE(seen(true, "phx_join"));
    EXPECT_TRUE(seen(false, "\"command\"")) << "the game's state comes back on its topic";
    ASSERT_TRUE(Quorvane::Instance);
}

} // namespace
} // namespace qv::test
