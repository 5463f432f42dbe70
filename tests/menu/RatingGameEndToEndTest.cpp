/*
 * Follows a rating game from the button in the select game screen to the table, with the local
 * back end answering over HTTP and the channel socket. A press sends the join request, whose
 * answer opens the automatic waiting room, loads a running game or is refused with a popup. The
 * tests watch the recorded requests and socket messages, the logs, the waiting screen's slots and
 * the names of loaded scenes. The user and the stored session must exist before the menu loads, so
 * the constructor makes them.
 */
#include "MenuFixture.h"
#include "accounts/AuthManager.h"
#include "backend/socket/RealtimeChannels.h"
#include "core/popups/Popup.h"
#include "core/popups/PopupController.h"
#include "menu/selectgame/RatingGameStart.h"
#include "menu/waiting/AutoRoomPrepare.h"
#include "menu/waiting/WaitingItem.h"
#include "server/Bank.h"
#include "server/Games.h"
#include "server/ServerHarness.h"
#include "table/Quorvane.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;

// The rating buttons against the local back end: the join request, the automatic room, its bots and the game.
class RatingGameEndToEndTest : public MenuFixture<ServerHarness> {
protected:
    RatingGameEndToEndTest() {
        user = server->Data().CreateUser("Ann");
        StoreSession(user.Id, server->TokenFor(user.Id));
        // Keeps the scene names in loading order; the tests read the last one to see whether the
        // table has been reached.
        Service<SceneManager>().SceneLoaded.Subscribe([this](const std::string& name) { loaded.push_back(name); });
    }

    // The menu, signed in, with the channels the application starts.
    void SignIn() {
        LoadMenu();
        // The play again test signs in once per round, so the channels are created only when their
        // object is not there yet.
        if (!GameObject::FindInScene(RealtimeChannels::ObjectName))
            RealtimeChannels::Create();
        ASSERT_TRUE(PumpUntil([] { return Managers::Instance()->Auth()->IsAuthorized(); }));
    }

    // Signed in, the rating tab open.
    void OpenRatingTab() {
        SignIn();
        Press("Canvas/Home/Container/Start");
        Frames(10);
        Press("Canvas/Select Game/Tabs/Tab1/Header");
        // Twenty steps of 1/60 s, a third of a second, for the tab to open before its buttons are
        // pressed.
        Step(20, 1.0 / 60);
    }

    void PressFull() {
        // Drops earlier requests, so that JoinBodies holds just what this press sends.
        server->ForgetRecorded();
        Press("Canvas/Select Game/Tabs/Tab1/Clip/HideButtons/Full/Play");
    }

    std::vector<std::string> JoinBodies() const { return Bodies("/api/rating_game/join"); }

    // Dereferences the instance without a check, so it may be called only while the waiting screen
    // exists. ScreenShown tests the instance first and can be used after the screen has gone.
    AutoRoomPrepare& Screen() { return *AutoRoomPrepare::Instance; }
    WaitingItem& Slot(int i) { return *Screen().UserItemViews.at(i); }
    bool Full(int i) { return Slot(i).FullState->ActiveSelf(); }
    bool ScreenShown() { return AutoRoomPrepare::Instance && Screen().GetGameObject().ActiveInHierarchy(); }

    server::User user;
    std::vector<std::string> loaded;
};

TEST_F(RatingGameEndToEndTest, TheFullButtonJoinsTheAutomaticRoomTheBotsSitAndTheTableJoinsTheCreatedGame) {
    OpenRatingTab();
    PressFull();
    ASSERT_TRUE(PumpUntil([&] { return Logs.Contains("joinResult: "); }));
    EXPECT_THAT(JoinBodies(), testing::ElementsAre("gametype=0"));
    EXPECT_EQ(Logs.Count("AnalyticsManager auto_room_join"), 1);
    Frames(10);
    ASSERT_TRUE(ScreenShown());
    const std::string room = Screen().RoomId();
    ASSERT_FALSE(room.empty());
    // The screen's room id names the channel: the client must have joined it with the hello
    // payload before bots are awaited.
    ASSERT_TRUE(PumpUntil([&] { return Sent("auto_room:" + room, "phx_join", "hello"); }));
    EXPECT_TRUE(Logs.Contains("CurrencyManager JoinRatingGame"));
    EXPECT_FALSE(Full(0) || Full(1) || Full(2));

    // The bots sit one by one; the third seat starts the game.
    ASSERT_TRUE(StepUntil([&] { return Full(0) && Full(1); }, server::Games::FirstBotAfter + 1));
    // Two taken seats must not start the loading; it waits for the third.
    EXPECT_FALSE(Screen().LoadingStarted());
    ASSERT_TRUE(StepUntil([&] { return Screen().LoadingStarted(); }, server::Games::NextBotAfter + 1));
    // The back end's own record of the running game is compared with the id the client stored, so
    // both sides must agree on the game.
    const std::string game = server->Rating().RunningGameOf(user.Id);
    ASSERT_FALSE(game.empty());
    EXPECT_EQ(Preferences().GameId(), game);
    EXPECT_EQ(Logs.Count("AnalyticsManager rating_game_start"), 1);
    int own = 0;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Full(i));
        const bool mine = Slot(i).ScreenName->GetText() == "Ann";
        // Counts the slots bearing the user's name; a true adds one. The total must be exactly 1,
        // and the border must mark that slot and no other.
        own += mine;
        EXPECT_EQ(Slot(i).MainPlayerBorder->ActiveSelf(), mine);
    }
    EXPECT_EQ(own, 1);
    EXPECT_EQ(Slot(2).ScreenName->GetText(), "Ann") << "the first of the players sits in the last slot";
    EXPECT_EQ(Screen().RootCanvas->SortingOrder, 100);

    // "game play" loads under the transition, which then goes with its canvas.
    ASSERT_TRUE(StepUntil([&] { return !loaded.empty() && loaded.back() == "game play"; }, 3));
    // The waiting screen is still found after the table scene has loaded, so it outlives the scene
    // change and is removed a little later.
    ASSERT_NE(GameObject::FindInScene("Prepare Game"), nullptr);
    ASSERT_TRUE(PumpUntil([&] { return Sent("gameplay:" + game, "phx_join"); }));
    ASSERT_TRUE(StepUntil([] { return GameObject::FindInScene("Prepare Game") == nullptr; }, 5));
    // The instance must empty along with the object; from here on Screen() would have nothing to
    // return.
    EXPECT_FALSE(AutoRoomPrepare::Instance);
    EXPECT_TRUE(Quorvane::Instance);
    EXPECT_FALSE(Logs.Contains("AutoRoom Leave Button"));
}

TEST_F(RatingGameEndToEndTest, LeavingBeforeTheStartSaysByeAndGoesBackToSelectGame) {
    OpenRatingTab();
    PressFull();
    ASSERT_TRUE(PumpUntil([&] { return Logs.Contains("joinResult: "); }));
    Frames(10);
    ASSERT_TRUE(ScreenShown());
    const std::string room = "auto_room:" + Screen().RoomId();
    ASSERT_TRUE(PumpUntil([&] { return Sent(room, "phx_join"); }));

    // Back from the background: one request for the room's state.
    Engine::Current().SetPaused(true);
    // A step in each state lets the application see both the pause and the return, since it is the
    // return that asks for the room's state.
    Step();
    Engine::Current().SetPaused(false);
    Step();
    ASSERT_TRUE(PumpUntil([&] { return Sent(room, "auto_room:update_room", "aloha"); }));
    // Five more steps give a repeated request time to show before the count is checked.
    Step(5);
    EXPECT_EQ(CountSent(room, "auto_room:update_room"), 1);

    Press("Canvas/Prepare Game/Root/Top/Leave");
    EXPECT_TRUE(Logs.Contains("AutoRoom Leave Button"));
    EXPECT_EQ(Logs.Count("AnalyticsManager auto_room_leave"), 1);
    EXPECT_TRUE(Logs.Contains("CurrencyManager LeaveRatingGame"));
    ASSERT_TRUE(PumpUntil([&] { return Sent(room, "auto_room:leave", "bye"); }));
    Frames(12);
    EXPECT_FALSE(ScreenShown());
    EXPECT_TRUE(On("Canvas/Select Game"));

    // Whatever the room does next is not the screen's business any more.
    Advance(server::Games::FirstBotAfter + 2);
    (void)PumpUntil([] { return true; });
    EXPECT_FALSE(Screen().LoadingStarted());
    EXPECT_TRUE(loaded.empty() || loaded.back() != "game play");
    EXPECT_EQ(Logs.Count("AnalyticsManager rating_game_start"), 0);
}

TEST_F(RatingGameEndToEndTest, ARefusedJoinShowsThePopupOfItsCodeAndChangesNothingElse) {
    OpenRatingTab();
    // One chip less than the bet, so the back end itself refuses the join; the cases below use
    // canned answers instead.
    server->Data().SetUserValue(user.Id, "chips", std::to_string(server::Bank::RatingBet - 1));
    PressFull();
    ASSERT_TRUE(PumpUntil([&] { return PopupOpen(PopupType::NoChips); }));
    PopupController::Instance->HideImmediatelyAllPopups();

    // Code 10 has a popup of its own, while 7 has none and must leave the screen without any of
    // the two checked.
    const struct {
        int Code;
        std::optional<PopupType> Shown;
    } cases[] = {{10, PopupType::ServerMaintenance}, {7, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Code);
        server->Answer("/api/rating_game/join",
                       {.Status = 403,
                        .Body = R"({"error":"x","code":)" + std::to_string(c.Code) + R"(,"reason":"","event":""})"});
        // The wait below looks for the error text, which an earlier round has already logged;
        // without clearing, it would end before the new answer came.
        Logs.Clear();
        Find("Canvas/Select Game").GetComponent<RatingGameStart>()->PrepareRatingGame(false);
        ASSERT_TRUE(PumpUntil([&] { return Logs.Contains("JOIN RATING GAME ERROR"); }));
        Step(2);
        EXPECT_EQ(PopupOpen(PopupType::ServerMaintenance), c.Shown.has_value());
        EXPECT_FALSE(PopupOpen(PopupType::NoChips));
        PopupController::Instance->HideImmediatelyAllPopups();
    }
    Frames(10);
    EXPECT_FALSE(ScreenShown());
    EXPECT_TRUE(On("Canvas/Select Game"));
    EXPECT_TRUE(Screen().RoomId().empty());
}

TEST_F(RatingGameEndToEndTest, AJoinAnsweredWithAnotherServerIsLoggedAndChangesNothing) {
    OpenRatingTab();
    // A marker value: finding it unchanged at the end proves that the answer did not store a game
    // id.
    Preferences().SetGameId("before");
    // A successful answer that names custom_room as its server. The client logs it as a join
    // result but must not open the waiting screen or load a game.
    server->Answer("/api/rating_game/join", {.Body = R"({"server":"custom_room","id":"c1","players":["Ann"]})"});
    PressFull();
    ASSERT_TRUE(PumpUntil([&] { return Logs.Contains("joinResult: "); }));
    Frames(10);
    EXPECT_FALSE(ScreenShown());
    EXPECT_TRUE(Screen().RoomId().empty());
    EXPECT_FALSE(Screen().LoadingStarted());
    EXPECT_EQ(Preferences().GameId(), "before");
    EXPECT_EQ(Logs.Count("AnalyticsManager auto_room_join"), 0);
}

TEST_F(RatingGameEndToEndTest, AJoinAnsweredWithARunningGameLoadsItWithoutTheWaitingScreen) {
    // The game is already running before the menu opens, so the join request is answered with it
    // instead of a waiting room.
    const std::string game = RunningRatingGame(user.Id);
    ASSERT_FALSE(game.empty());

    OpenRatingTab();
    server->ForgetRecorded();
    // Taken while the menu is loaded, so the wait below does not go through the instance again.
    AutoRoomPrepare& screen = Screen();
    Find("Canvas/Select Game").GetComponent<RatingGameStart>()->PrepareRatingGame(false);
    ASSERT_TRUE(PumpUntil([&] { return screen.LoadingStarted(); }));
    EXPECT_EQ(Preferences().GameId(), game);
    EXPECT_FALSE(ScreenShown());
    EXPECT_EQ(Logs.Count("AnalyticsManager auto_room_join"), 0);
    ASSERT_TRUE(StepUntil([&] { return !loaded.empty() && loaded.back() == "game play"; }, 3));
    ASSERT_TRUE(PumpUntil([&] { return Sent("gameplay:" + game, "phx_join"); }));
}

TEST_F(RatingGameEndToEndTest, PlayAgainOpensSelectGameUnderTheBlackoutAndAsksForAGameOfTheFinishedKind) {
    // Types 1 and 0 show that the request carries the stored kind. The last case keeps a type but
    // has the flag off, so no request may be sent.
    const struct {
        bool OneMore;
        int Type;
        const char* Body;
    } cases[] = {{true, 1, "gametype=1"}, {true, 0, "gametype=0"}, {false, 1, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Type);
        // Must be set before SignIn, because loading the menu consumes the flag, as the check
        // after it shows.
        Preferences().OneMoreGame = c.OneMore;
        Preferences().OneMoreGameType = c.Type;
        server->ForgetRecorded();
        Logs.Clear();
        SignIn();
        EXPECT_FALSE(Preferences().OneMoreGame);
        // After 15 frames select game must still be closed; one more frame and an extra
        // millisecond reach the moment at which it opens.
        Frames(15);
        EXPECT_FALSE(On("Canvas/Select Game"));
        Frames(1);
        Step(1, 0.001);
        EXPECT_EQ(On("Canvas/Select Game"), c.OneMore) << "at 0.64 s";
        // The blackout appears together with select game, and neither may show when no further
        // game was asked for.
        EXPECT_EQ(On("Canvas/Home Blackout"), c.OneMore);
        if (c.Body) {
            ASSERT_TRUE(PumpUntil([&] { return Logs.Contains("joinResult: "); }));
            EXPECT_THAT(JoinBodies(), testing::ElementsAre(c.Body));
            Frames(10);
            EXPECT_TRUE(ScreenShown());
            // Leaving now keeps a game from starting, so the next round can sign in again without
            // a running game.
            Screen().Leave(); // Before the bots come.
            Frames(10);
        } else {
            Step(5);
            // The records were cleared at the start of the round, so an empty list means that this
            // menu start sent no join.
            EXPECT_TRUE(JoinBodies().empty());
            EXPECT_TRUE(On("Canvas/Home"));
        }
    }
}

} // namespace
} // namespace qv::test
