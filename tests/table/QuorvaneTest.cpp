/*
 * Drives the table controller through start-up, pause, errors, connection changes and leaving, and
 * judges it mainly by the journal of calls that its recording collaborators write. A test usually
 * starts a table, clears the journal, triggers one event and compares the calls in order. Commands
 * reach the controller directly, as calls to ReadyCards or UpdateGame, and time moves only when a
 * test steps frames. A request for the full state appears as Link.UpdateGame, and the matching
 * answer is the test's own call to table->UpdateGame.
 */
#include "TableFixture.h"

#include "core/managers/Managers.h"
#include "platform/Engine.h"
#include "platform/data/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/controls/Button.h"
#include "table/services/SceneLoadingScreen.h"
#include "table/services/UserProfiles.h"

namespace qv::test {
namespace {

using namespace platform;
using namespace testing;

class QuorvaneTest : public TableFixture {
protected:
    Journal LinkCalls() const { return CallsOf("Link."); }

    // Seconds from now until the link is next asked for the full state; -1 when it is not within `limit`.
    double SecondsToResync(double limit = 10) {
        // Requests already in the journal are counted first, so only a new one ends the wait.
        const auto before = CallsOf("Link.UpdateGame").size();
        for (double waited = 0; waited < limit; waited += Frame) {
            Step();
            // The frame has already run when this is checked, hence the added Frame. The result is
            // a whole number of frames, so callers compare it with a tolerance of one.
            if (CallsOf("Link.UpdateGame").size() > before)
                return waited + Frame;
        }
        return -1;
    }
};

TEST_F(QuorvaneTest, TheStarterStartsAnOnlineGameWithTheStoredIdAndSetsUpTheViews) {
    StartOnline("game-42");
    // The order matters: the table and the three seats are set up before the link, so they are
    // ready when the link begins to work with the stored id.
    EXPECT_THAT(CallsFrom("CardsOnTable."), ElementsAre("CardsOnTable.Init", "P0.Init", "P1.Init", "P2.Init", "Link.Init game-42"));
    EXPECT_FALSE(table->IsSinglePlayer());
    EXPECT_EQ(table->GameId(), "game-42");
    EXPECT_EQ(Quorvane::Instance.Get(), table);
    EXPECT_EQ(ActiveTable::Current.Get(), table);
}

TEST_F(QuorvaneTest, TheOnlineButtonsAreLockedOnlyOffline) {
    for (const bool offline : {false, true}) {
        Restart();
        Preferences().SetSingleplayerEnabled(offline);
        // Stored for both rounds, to show that an offline game ignores it and takes the id
        // singleplayer.
        Preferences().SetGameId("g-3");
        BuildTable(offline);
        Button& invite = GameObject::CreateRect("Invite").AddComponent<Button>();
        // Added between building the table and the first frame, because the starter locks the
        // buttons during that frame.
        initiator->MultyplayerButtons.push_back(&invite);
        Step();
        EXPECT_EQ(invite.Interactable(), !offline);
        EXPECT_EQ(table->IsSinglePlayer(), offline);
        EXPECT_EQ(table->GameId(), offline ? "singleplayer" : "g-3");
        // The request for an offline game is used up by the start, so it does not carry over to
        // the next one.
        EXPECT_FALSE(Preferences().SingleplayerEnabled());
    }
}

TEST_F(QuorvaneTest, TheDevelopmentAidRestoresTheStoredCommand) {
    StartOnline();
    GameCommand stored = MakeCommand(qv::GameState::PrepareGame, 3);
    auto& resources = Service<Resources>();
    resources.Override("Test/update_game/update_game.json", stored.ToJSONText());
    calls.clear();
    table->UpdateFromResources();
    EXPECT_THAT(CallsOf("P0.SetUserInfo"), ElementsAre("P0.SetUserInfo Cid true false"));
    EXPECT_EQ(table->FindPlayerItem("user-2")->Username, "Bea");
    // An unknown id yields null, not some default seat.
    EXPECT_EQ(table->FindPlayerItem("user-9"), nullptr);

    // Without the resource the command is not applied at all: no view is called and one error is
    // logged.
    resources.Override("Test/update_game/update_game.json", std::nullopt);
    calls.clear();
    table->UpdateFromResources();
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_THAT(Logs.Lines(LogLevel::Error), ElementsAre(HasSubstr("Test/update_game/update_game")));
}

TEST_F(QuorvaneTest, ASecondControllerDestroysItself) {
    StartOnline();
    // A Ref reads as null once its object is destroyed, where a plain pointer would dangle.
    const Ref<GameObject> second = Spawn<Quorvane>("Second").GetGameObject();
    Step();
    EXPECT_EQ(second.Get(), nullptr);
    EXPECT_EQ(Quorvane::Instance.Get(), table);
}

TEST_F(QuorvaneTest, PauseDropsCommandsUntilTheResumeAsksOnceForTheFullState) {
    StartOnline();
    Engine::Current().SetPaused(true);
    calls.clear();
    table->ReadyCards(MakeCommand(qv::GameState::Deal));
    EXPECT_THAT(calls, IsEmpty());

    Engine::Current().SetPaused(false);
    // Resuming sends the request at once, without a frame in between, and sends it only once.
    EXPECT_THAT(LinkCalls(), ElementsAre("Link.UpdateGame"));
    // Being resumed is not enough: commands are dropped until the full state has arrived, so the
    // journal stays as it was.
    table->ReadyCards(MakeCommand(qv::GameState::Deal));
    EXPECT_THAT(LinkCalls(), ElementsAre("Link.UpdateGame")) << "still waiting for the full state";

    // The full state ends the wait, and the same command that was ignored twice now resets the
    // views and asks for the deal.
    table->UpdateGame(MakeCommand(qv::GameState::Deal));
    calls.clear();
    table->ReadyCards(MakeCommand(qv::GameState::Deal));
    EXPECT_THAT(calls, ElementsAre("P0.SetDefaultState", "P1.SetDefaultState", "P2.SetDefaultState",
                                   "PrevTableHelper.SetDefaultState", "Link.GetDeal"));
}

TEST_F(QuorvaneTest, TheKeyUAsksForTheFullState) {
    StartOnline();
    calls.clear();
    PressKey(Key::U);
    EXPECT_THAT(LinkCalls(), ElementsAre("Link.UpdateGame"));
}

TEST_F(QuorvaneTest, AJoinStartsAResyncAndARefusalLeavesForTheMainMenu) {
    StartOnline();
    calls.clear();
    table->JoinResult(JoinResultDTO(JsonNode(Json::parse(R"({"success": true})"))));
    EXPECT_THAT(calls, ElementsAre("Link.UpdateGame"));

    calls.clear();
    // A refusal leaves the link before the menu starts to load.
    table->JoinResult(JoinResultDTO(JsonNode(Json::parse(R"({"success": false, "reason": "full"})"))));
    EXPECT_THAT(calls, ElementsAre("Link.Leave", "LoadingScreen.LounchLoading main menu"));
}

TEST_F(QuorvaneTest, ChannelErrorsOpenTheirPopupOrResync) {
    struct Case {
        int Code;
        std::optional<int> Popup;
    };
    // Codes 11 and 6 each open a popup and must not lead to a resync. Code 3 opens none and asks
    // for the full state after 0.1 seconds.
    for (const Case c : {Case{11, 72}, Case{6, 17}, Case{3, {}}}) {
        // A fresh table for each code, so that no wait or popup is carried over.
        Restart();
        StartOnline();
        calls.clear();
        ErrorDTO error;
        error.Code = c.Code;
        table->Error(error);
        if (c.Popup) {
            EXPECT_THAT(CallsOf("Popup."), ElementsAre(Fmt("Popup.Show {}", *c.Popup))) << c.Code;
            // Steps through the whole ten-second limit to show that no request comes.
            EXPECT_EQ(SecondsToResync(), -1) << c.Code;
        } else {
            EXPECT_THAT(CallsOf("Popup."), IsEmpty());
            EXPECT_NEAR(SecondsToResync(), 0.1, Frame) << c.Code;
        }
    }
}

TEST_F(QuorvaneTest, RepeatedErrorsWaitTwiceAsLongUpToFiveSecondsUntilTheNextFullState) {
    StartOnline();
    ErrorDTO error;
    error.Code = 3;
    // The wait doubles from 0.1 to 3.2; the next would be 6.4 and is held at 5. The requests sent
    // in between do not shorten it.
    for (const double expected : {0.1, 0.2, 0.4, 0.8, 1.6, 3.2, 5.0, 5.0}) {
        table->Error(error);
        EXPECT_NEAR(SecondsToResync(), expected, Frame);
    }
    // Only a full state that arrives puts the wait back to 0.1.
    table->UpdateGame(MakeCommand(qv::GameState::Deal));
    table->Error(error);
    EXPECT_NEAR(SecondsToResync(), 0.1, Frame);
}

TEST_F(QuorvaneTest, ConnectionEventsShowTheDisconnectBlockOnlyOnline) {
    StartOnline();
    GameCommand missed = MakeCommand(qv::GameState::Deal);
    missed.GetPlayer(1)->ControlledByBot = true;
    table->UpdateGame(missed);
    // Without this the later check that the flag is cleared would prove nothing.
    ASSERT_TRUE(table->IsUserMissed());
    calls.clear();
    table->OnConnectionClosed();
    // Losing the connection also closes the block for a missed user, so the two are not shown
    // together.
    EXPECT_THAT(calls, ElementsAre("Disconnect.SetOpened true", "UserMissed.SetOpened false"));
    EXPECT_FALSE(table->IsUserMissed());
    calls.clear();
    table->OnConnectionOpened();
    EXPECT_THAT(calls, ElementsAre("Disconnect.SetOpened false"));

    Restart();
    Preferences().SetSingleplayerEnabled(true);
    BuildTable(true);
    Step();
    calls.clear();
    table->OnConnectionClosed();
    table->OnConnectionOpened();
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(QuorvaneTest, OneMoreGameTellsTheMenuTheTypeOfTheLastGameAndLeaves) {
    StartOnline();
    GameCommand command = MakeCommand(qv::GameState::Play);
    // The type comes from the last full state and is kept in the preferences, where it outlives
    // the table's scene.
    command.GameType = 4;
    table->UpdateGame(command);
    calls.clear();
    table->OneMoreGame();
    EXPECT_TRUE(Preferences().OneMoreGame);
    EXPECT_EQ(Preferences().OneMoreGameType, 4);
    EXPECT_THAT(calls, ElementsAre("Link.Leave", "LoadingScreen.LounchLoading main menu"));
}

TEST_F(QuorvaneTest, TheStandInLoadingScreenLoadsItsSceneByName) {
    Service<SceneManager>().Register(std::string(SceneNames::MainMenu), [this] { Spawn<PoolSetup>("Menu Marker"); });
    StartOnline();
    // Replaces the recording screen of the fixture, so that a scene is really loaded here.
    auto& screen = table->GetGameObject().AddComponent<SceneLoadingScreen>();
    table->LoadingScreen = screen;
    table->ExitToMainMenu();
    Step(2);
    EXPECT_EQ(Service<SceneManager>().CurrentName(), SceneNames::MainMenu);
    EXPECT_THAT(LinkCalls(), Contains("Link.Leave"));
    EXPECT_THAT(LinkCalls(), Contains("Link.Terminate")) << "the controller ends its link with its scene";
}

struct ProfileArgs : PopupArgs {
    std::string Uid;
};

// Puts the user id into the arguments, so the test can see that the id given to ShowProfile
// reaches the popup.
class FakeProfiles : public UserProfiles {
public:
    PopupArgsPtr ProfileArgs(const std::string& userId) const override {
        // Inside this class the method ProfileArgs hides the type of the same name, so the struct
        // keyword is needed to name the type.
        auto args = std::make_shared<struct ProfileArgs>();
        args->Uid = userId;
        return args;
    }
};

TEST_F(QuorvaneTest, TheProfilePopupOpensOnlyOnline) {
    // Installed before the table starts, and again after Restart below, so that the offline part
    // does not stay silent merely for want of profiles.
    Engine::Current().Install<UserProfiles>(std::make_unique<FakeProfiles>());
    StartOnline();
    auto* popup = dynamic_cast<RecordingPopup*>(PopupController::Instance->GetPopup(PopupType::UserProfile));
    ASSERT_NE(popup, nullptr);
    const RectTransform& seat = *GameObject::CreateRect("Seat").GetRectTransform();
    table->ShowProfile("user-3", seat);
    // The popup is opened from the seat's rectangle, not by the plain form of Show that the error
    // popups use.
    EXPECT_THAT(CallsOf("Popup."), ElementsAre("Popup.Show 1 from a rectangle"));
    const auto* args = dynamic_cast<const ProfileArgs*>(popup->LastArgs.get());
    ASSERT_NE(args, nullptr);
    EXPECT_EQ(args->Uid, "user-3");

    Restart();
    Engine::Current().Install<UserProfiles>(std::make_unique<FakeProfiles>());
    Preferences().SetSingleplayerEnabled(true);
    BuildTable(true);
    Step();
    calls.clear();
    table->ShowProfile("user-3", *GameObject::CreateRect("Seat").GetRectTransform());
    EXPECT_THAT(CallsOf("Popup."), IsEmpty());
}

} // namespace
} // namespace qv::test
