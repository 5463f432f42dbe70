/*
 * Checks the main menu's transitions: which screens are on, where they stand and when, as the
 * animator, the splash, the profile panel and the waiting room move them. The scene is loaded in
 * the fixture's constructor, so each test starts on the home screen. Time moves in frames of 0.04
 * s, and many expectations fall on the frame just before or after a tween ends. Forward
 * transitions are refused while another plays, so tests let one finish before the next unless that
 * refusal is their subject.
 */
#include "MenuFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "menu/navigation/ProfileMover.h"
#include "menu/rooms/RoomView.h"
#include "menu/selectgame/SelectGameAnimations.h"
#include "platform/audio/AudioRecorder.h"
#include "support/ClientHarness.h"
#include "support/Fake.h"
#include "platform/scene/MethodTable.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace qv::test {
namespace {

using namespace platform;
using testing::Contains;
using testing::Not;

// Counts the screen messages its object gets.
class MessageCounter : public Component {
public:
    int Opened = 0;
    int Closed = 0;

protected:
    // Messages reach a component by name through this table, which is why the handlers can stay
    // private. The base class adds its own entries first.
    void DeclareMethods(MethodTable& methods) const override {
        Component::DeclareMethods(methods);
        methods.Add("OnOpened", &MessageCounter::OnOpened);
        methods.Add("OnClosed", &MessageCounter::OnClosed);
    }

private:
    void OnOpened() { ++Opened; }
    void OnClosed() { ++Closed; }
};

class MenuNavigationTest : public MenuFixture<ClientHarness> {
protected:
    MenuNavigationTest() {
        StoreSession("1", "token");
        LoadMenu();
    }

    // Counts every play so far, so a test compares with an earlier count or clears the recorder.
    int OpenProfileSounds() {
        const auto names = Fake<AudioRecorder>().PlayedNames();
        return static_cast<int>(std::ranges::count(names, "open profile"));
    }
};

TEST_F(MenuNavigationTest, HomeToSelectGameSlidesBothScreensAndASecondPressIsRefused) {
    MenuAnimator& menu = Animator();
    EXPECT_TRUE(On("Canvas/Home"));
    EXPECT_FALSE(On("Canvas/Select Game"));
    menu.MainMenuToSelectGame();
    // The start position is set by the call itself, a frame before the screen is switched on.
    EXPECT_NEAR(X("Canvas/Select Game"), 1334.0f / 3, 1e-2); // 444.67
    Frames(1);
    EXPECT_TRUE(On("Canvas/Select Game"));
    EXPECT_FALSE(On("Canvas/Help"));
    Frames(3);
    const float homeMidway = X("Canvas/Home");
    const float selectMidway = X("Canvas/Select Game");
    EXPECT_LT(homeMidway, -1);
    EXPECT_GT(homeMidway, -1009);
    menu.MainMenuToSelectGame(); // Refused: nothing starts over.
    menu.SelectGameToMainMenu();
    // No time has passed since selectMidway was read, so any difference would be a restart from
    // 444.67 or a turn back.
    EXPECT_NEAR(X("Canvas/Select Game"), selectMidway, 1e-3);
    Frames(4);
    // 1 + 3 + 4 frames make 0.32 s; the extra millisecond carries the tween over its end despite
    // rounding.
    Step(1, 0.001);
    EXPECT_NEAR(X("Canvas/Select Game"), 0, 1e-3) << "in 8 frames";
    EXPECT_GT(X("Canvas/Home"), -1009 + 1) << "the home screen takes 9";
    Frames(1);
    EXPECT_NEAR(X("Canvas/Home"), -1009, 1e-3);
    EXPECT_FALSE(On("Canvas/Home"));
    // Must be false here, or the way back below would be refused.
    EXPECT_FALSE(menu.IsPlaying());

    // Back again.
    menu.SelectGameToMainMenu();
    Frames(12);
    EXPECT_TRUE(On("Canvas/Home"));
    EXPECT_TRUE(On("Canvas/Help"));
    EXPECT_NEAR(X("Canvas/Home"), 0, 1e-3);
    EXPECT_FALSE(On("Canvas/Select Game"));
}

TEST_F(MenuNavigationTest, BackFromARightScreenCutsTheSlideShortAndGoesOnFromWhereTheScreensStand) {
    MenuAnimator& menu = Animator();
    menu.MainMenuToSelectGame();
    // Lets the first slide end, as the next transition would be refused during it.
    Frames(10);
    menu.SelectGameToSingleplayer();
    EXPECT_NEAR(X("Canvas/Singleplayer"), 1138.0f / 3, 0.5f);
    Frames(3);
    const float select = X("Canvas/Select Game");
    const float setup = X("Canvas/Singleplayer");
    EXPECT_LT(select, -1);
    EXPECT_GT(select, -1336);
    EXPECT_TRUE(On("Canvas/Singleplayer"));

    menu.RightToSelectGame(menu.Singleplayer); // Kills: no refusal, and no jump.
    // Read before a frame passes: the new slide has to start from the present positions.
    EXPECT_NEAR(X("Canvas/Select Game"), select, 1e-3);
    EXPECT_NEAR(X("Canvas/Singleplayer"), setup, 1e-3);
    Frames(1);
    EXPECT_GT(X("Canvas/Select Game"), select);
    EXPECT_GT(X("Canvas/Singleplayer"), setup);
    // The end of the slide to the setup screen would have switched the profile off.
    EXPECT_TRUE(On("Canvas/User Profile")) << "the killed slide's end did not run";
    Frames(9);
    EXPECT_NEAR(X("Canvas/Select Game"), 0, 1e-3);
    // 327 - 1334 - 2 = -1009, the strip's resting place beside the select game screen.
    EXPECT_NEAR(X("Canvas/User Profile"), 327 - 1334 - 2, 1e-3);
    EXPECT_FALSE(On("Canvas/Singleplayer"));
}

TEST_F(MenuNavigationTest, TheJumpToSelectGameCallsBackUnderTheBlackoutAndRefusesNothing) {
    MenuAnimator& menu = Animator();
    int called = 0;
    menu.ShowGameSelectImmediately([&] { ++called; });
    EXPECT_TRUE(On("Canvas/Home Blackout"));
    // 15 frames are 0.60 s, just short of the callback at 0.64 s, which is frame 16.
    Frames(15);
    EXPECT_EQ(called, 0);
    EXPECT_FALSE(On("Canvas/Select Game"));
    Frames(1);
    Step(1, 0.001);
    EXPECT_EQ(called, 1) << "at 0.64 s";
    EXPECT_TRUE(On("Canvas/Select Game"));
    EXPECT_FALSE(On("Canvas/Home"));
    // Home is put where the normal slide would have left it, so going back later starts from the
    // right place.
    EXPECT_NEAR(X("Canvas/Home"), -1009, 1e-3);
    EXPECT_TRUE(menu.SelectGameAnimations->IsTabOpened(1));
    EXPECT_FALSE(On("Canvas/Select Game/ArrowBack"));

    // A refused kind of transition plays during the fade.
    menu.SelectGameToSingleplayer();
    EXPECT_TRUE(menu.IsPlaying());
    // 16 + 22 frames are 1.52 s, so the blackout is still on; two more reach 1.6 s.
    Frames(22);
    EXPECT_TRUE(On("Canvas/Home Blackout"));
    Frames(2);
    Step(1, 0.001);
    EXPECT_FALSE(On("Canvas/Home Blackout")) << "over at 1.6 s";
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(On("Canvas/Singleplayer"));
}

// Shown, the splash fades its title in and, once its clip has played, slides itself away; shown again, it plays again.
TEST_F(MenuNavigationTest, TheSplashShowsItsTitleAndSendsItselfAwayWhenItsClipEnds) {
    MenuAnimator& menu = Animator();
    const auto& title = *Find("Canvas/Splash Screen/Title").GetComponent<CanvasGroup>();
    // The second round shows that hiding resets the title's alpha and the hidden flag.
    for (int shown = 0; shown < 2; ++shown) {
        menu.ShowSplashScreen();
        Advance(0.1);
        EXPECT_GT(title.Alpha(), 0) << shown;
        EXPECT_LT(title.Alpha(), 1) << shown;
        Advance(0.6);
        EXPECT_EQ(title.Alpha(), 1) << shown;
        EXPECT_TRUE(On("Canvas/Splash Screen")) << shown;
        EXPECT_FALSE(menu.SplashScreenAnimator->GetBool("hidden")) << shown;
        // Reached at 1.6 s with no call to HideSplashScreen, so the clip itself must have set the
        // flag.
        Advance(0.9);
        EXPECT_TRUE(menu.SplashScreenAnimator->GetBool("hidden")) << shown << ": the clip's end hid it";
        Advance(0.8);
        EXPECT_FALSE(On("Canvas/Splash Screen")) << shown;
        EXPECT_LT(title.Alpha(), 1) << shown;
    }
}

TEST_F(MenuNavigationTest, TheSplashHidesOnceAndTheRoomViewReturnsToTheRememberedScreen) {
    MenuAnimator& menu = Animator();
    menu.ShowSplashScreen();
    EXPECT_TRUE(On("Canvas/Splash Screen"));
    menu.HideSplashScreen();
    EXPECT_TRUE(menu.SplashScreenAnimator->GetBool("hidden"));
    Frames(10);
    const float midway = X("Canvas/Splash Screen");
    // A second call halfway must not send the screen back: it ends further left than midway.
    menu.HideSplashScreen();
    Frames(12);
    EXPECT_FALSE(On("Canvas/Splash Screen"));
    EXPECT_NEAR(X("Canvas/Splash Screen"), -1138, 0.5f);
    EXPECT_LT(X("Canvas/Splash Screen"), midway);
    EXPECT_NEAR(X("Canvas/User Profile"), 327 - 1138.35f, 0.5f);
    menu.HideSplashScreen(); // Hidden already.
    EXPECT_FALSE(On("Canvas/Splash Screen"));
    EXPECT_FALSE(menu.IsPlaying());

    // The waiting room sends the menu back at once when it has no room.
    RoomView::Instance->SetRoomId("Room", "", 0, "c1");
    menu.ShowRoomsWaitingImmediately();
    // 13 frames are 0.52 s, by when the screens have been swapped under the blackout; 13 more let
    // it fade.
    Frames(13);
    EXPECT_TRUE(On("Canvas/Rooms Waiting"));
    EXPECT_FALSE(On("Canvas/User Profile"));
    EXPECT_TRUE(On("Canvas/Select Game"));
    Frames(13);
    EXPECT_FALSE(On("Canvas/Rooms Blackout"));
    menu.RoomsWaitingToLeft();
    Frames(26);
    EXPECT_FALSE(On("Canvas/Rooms Waiting"));
    EXPECT_TRUE(On("Canvas/Rooms List"));
    EXPECT_NEAR(X("Canvas/Rooms List"), 0, 1e-3);
    EXPECT_TRUE(Logs.Contains("MenuAnimator RoomsWaitingToLeft: RoomView off"));
}

TEST_F(MenuNavigationTest, TheMiniProfileOpensOnALongDragOrATapAndStaysWhileTransitionsAreBarred) {
    auto& mover = *Find("Canvas/User Profile").GetComponent<ProfileMover>();
    EXPECT_NEAR(X("Canvas/User Profile"), -1008, 1e-3);
    // The barriers lie at two thirds and one third of the hidden offset: 1008 * 2 / 3 = 672 and
    // 1008 / 3 = 336.
    EXPECT_NEAR(mover.HiddenBarier(), -672, 1e-3);
    EXPECT_NEAR(mover.ShowedBarier(), -336, 1e-3);

    // A drag of 300 stops at -708, short of the barrier at -672, and falls back. One of 400 stops
    // at -608, past it, and opens.
    const struct {
        float Drag;
        bool Opens;
    } drags[] = {{300, false}, {400, true}};
    for (const auto& [drag, opens] : drags) {
        SCOPED_TRACE(drag);
        mover.OnUIMouseDown(Vector2{100, 300});
        // Held for half a second so that the release counts as a drag and not as a tap.
        Advance(0.5);
        mover.OnUIMouseDrag(Vector2{100 + drag, 300});
        EXPECT_NEAR(X("Canvas/User Profile"), -1008 + drag, 1e-3);
        mover.OnUIMouseUp(Vector2{100 + drag, 300});
        Advance(0.5);
        EXPECT_EQ(mover.IsOpen(), opens);
        EXPECT_NEAR(X("Canvas/User Profile"), opens ? 0 : -1008, 1e-3);
    }

    // A tap while the panel still moves turns it round.
    mover.OnUIMouseDown(Vector2{700, 300});
    Advance(0.1);
    mover.OnUIMouseUp(Vector2{700, 300});
    EXPECT_FALSE(mover.IsOpen());
    Advance(0.1);
    ASSERT_TRUE(mover.IsMoving());
    const int sounds = OpenProfileSounds();
    mover.OnUIMouseDown(Vector2{700, 300}); // Ignored while it moves...
    mover.OnUIMouseUp(Vector2{700, 300});   // ...but the up, soon after the last down, is a tap.
    EXPECT_TRUE(mover.IsOpen());
    EXPECT_EQ(OpenProfileSounds(), sounds + 1);
    Advance(0.5);
    EXPECT_NEAR(X("Canvas/User Profile"), 0, 1e-3);

    mover.TransitionAllowed = false;
    // Cleared so that the zero below speaks only of the barred calls.
    Fake<AudioRecorder>().Played.clear();
    mover.OnUIMouseDown(Vector2{700, 300});
    mover.OnUIMouseDrag(Vector2{100, 300});
    mover.OnUIMouseUp(Vector2{100, 300});
    mover.Switch();
    mover.Hide();
    Advance(0.5);
    // Drag, Switch and Hide each would have closed the open panel had transitions been allowed.
    EXPECT_TRUE(mover.IsOpen());
    EXPECT_NEAR(X("Canvas/User Profile"), 0, 1e-3);
    EXPECT_EQ(OpenProfileSounds(), 0);
}

TEST_F(MenuNavigationTest, ThePointerDragsTheStripOpen) {
    auto& mover = *Find("Canvas/User Profile").GetComponent<ProfileMover>();
    // Goes through the pointer instead of the mover's methods. 500 takes the panel from -1008 to
    // -508, past the barrier at -672.
    Drag(Find("Canvas/User Profile/Strip"), {500, 0}, 30);
    Advance(0.5);
    EXPECT_TRUE(mover.IsOpen());
    EXPECT_NEAR(X("Canvas/User Profile"), 0, 1e-3);
    EXPECT_TRUE(Find("Canvas/User Profile/Page/Link Buttons").ActiveInHierarchy());
}

TEST_F(MenuNavigationTest, TheHallOfFameAndABottomScreenAreToldWhenTheyOpenAndClose) {
    MenuAnimator& menu = Animator();
    // Added to the screen's own object, since that is where the animator sends its messages.
    auto& hall = Find("Canvas/Hall Of Fame").AddComponent<MessageCounter>();
    menu.ProfileToHallOfFame();
    EXPECT_NEAR(X("Canvas/Hall Of Fame"), -1138, 0.5f);
    Frames(7);
    EXPECT_TRUE(On("Canvas/Hall Of Fame"));
    EXPECT_EQ(hall.Opened, 0) << "once the slide is over";
    Frames(2);
    EXPECT_EQ(hall.Opened, 1);
    EXPECT_NEAR(X("Canvas/Hall Of Fame"), 0, 1e-3);
    menu.HallOfFameToProfile();
    Frames(1);
    // Closing is told as the slide begins, opening only when it has ended.
    EXPECT_EQ(hall.Closed, 1);
    Frames(12);
    EXPECT_FALSE(On("Canvas/Hall Of Fame"));

    // The room creation screen stands in for a bottom screen.
    const Ref<RectTransform> bottom = Rect("Canvas/Rooms Create");
    auto& screen = bottom->GetGameObject().AddComponent<MessageCounter>();
    menu.MainMenuToBottomScreen(bottom);
    Frames(3);
    // The screen waits switched off, 640 below, while the main menu clears away first.
    EXPECT_FALSE(On("Canvas/Rooms Create"));
    EXPECT_NEAR(Y("Canvas/Rooms Create"), -640, 0.5f);
    Frames(1);
    EXPECT_FALSE(On("Canvas/User Profile"));
    Frames(7);
    EXPECT_TRUE(On("Canvas/Rooms Create"));
    EXPECT_NEAR(Y("Canvas/Rooms Create"), 0, 1e-3);
    EXPECT_EQ(screen.Opened, 1);
    menu.BottomScreenToMainMenu(bottom);
    Frames(1);
    EXPECT_EQ(screen.Closed, 1);
    Frames(10);
    EXPECT_FALSE(On("Canvas/Rooms Create"));
    EXPECT_NEAR(Y("Canvas/Rooms Create"), -640, 0.5f);
    EXPECT_TRUE(On("Canvas/User Profile"));
    // The profile strip is back at -1009, the same place as after the other transitions.
    EXPECT_NEAR(X("Canvas/User Profile"), 327 - 1334 - 2, 1e-3);
}

} // namespace
} // namespace qv::test
