/*
 * Checks the parts of the table that run on time: the status bar's lines, the "your turn" banner,
 * the ring timer of a seat and the glow around its avatar. Each fixture builds one of them from
 * plain UI pieces, and the tests move time with Step in frames of 1/60 s or with Advance in
 * seconds. The ring timer measures by the calendar clock instead of counting frames, so its tests
 * can also jump ahead by setting that clock. Many checks come in pairs just before and just after
 * a change, which ties the change to a narrow span of time.
 */
#include "core/device/HapticManager.h"
#include "core/managers/Manager.h"
#include "core/services/RemoteSwitches.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Clock.h"
#include "platform/ui/builders/Graphics.h"
#include "support/ClientHarness.h"
#include "table/Quorvane.h"
#include "table/scene/TableViewBuilders.h"
#include "table/services/TableChatPanel.h"
#include "table/views/FilledTimer.h"
#include "table/views/PlayerBacklight.h"
#include "table/views/PlayerView.h"
#include "table/views/StatusBar.h"
#include "table/views/YourTurn.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;
using std::chrono::milliseconds;

class StatusBarTest : public ClientHarness {
protected:
    static constexpr float LineHeight = 20;

    StatusBarTest() {
        Build([this] {
            Canvas& canvas = ui::AddCanvas("Canvas");
            GameObject& root = ui::AddBox(canvas, "Status");
            Bar = &root.AddComponent<StatusBar>();
            Bar->ContainerTransform = root.GetRectTransform();
            GameObject& line = ui::AddBox(root, "Line", ui::Sized(300, LineHeight));
            auto& message = line.AddComponent<StatusBarMessage>();
            message.TextMesh = &line.AddComponent<Text>();
            message.ThisTransform = line.GetRectTransform();
            line.SetActive(false);
            Bar->StatusMessageTemplate = &line;
        });
        Step();
    }

    float Y(int index) const { return (*Bar->Messages)[index]->GetTransform().LocalPosition().y; }

    Ref<StatusBar> Bar;
};

// Messages keeps the oldest line first, and the newest line ends at height 0. With lines of 20 and
// a gap of 4 the three come to rest at 48, 24 and 0.
TEST_F(StatusBarTest, LinesOfOneFrameStackUpwardsInTheOrderOfTheCalls) {
    Bar->AddMessage("first");
    Bar->AddMessage("second");
    Bar->AddMessage("third");
    Step();
    ASSERT_EQ(Bar->Messages->size(), 3u);
    Advance(2);
    const float step = LineHeight + 4;
    EXPECT_FLOAT_EQ(Y(2), 0);
    EXPECT_FLOAT_EQ(Y(1), step);
    EXPECT_FLOAT_EQ(Y(0), 2 * step);
    EXPECT_EQ((*Bar->Messages)[0]->Text(), "first");
    EXPECT_EQ((*Bar->Messages)[2]->TextMesh->GetText(), "third");
}

// The table's own bar: a long message wraps within the bar's width, and the lines above it keep clear of it.
TEST_F(StatusBarTest, TheTablesBarWrapsALongLineAndStacksTheOthersAboveItsWholeHeight) {
    StatusBar* table = nullptr;
    Build([&] { table = &TableViewBuilders::AddStatusBar(ui::AddCanvas("Table"), {0, 0}, 280); });
    Step();
    // From within frames, as the table's handlers add them.
    Engine::Current().Post([&] { table->AddMessage("short"); });
    Step(2);
    Engine::Current().Post([&] { table->AddMessage("a message of some sixty letters that does not fit one line"); });
    Advance(2);
    const auto& lines = *table->Messages;
    ASSERT_EQ(lines.size(), 2u);
    // A local position refers to the pivot, so the rectangle's own minimum is added to find its
    // real lower edge. Without that, lines of different heights could not be compared.
    const auto rectOf = [](const Ref<StatusBarMessage>& line) {
        const RectTransform& rect = *line->ThisTransform;
        return Rect::From(rect.LocalPosition().XY() + rect.LocalRect().Min(), rect.LocalRect().Size());
    };
    const Rect older = rectOf(lines[0]);
    const Rect newer = rectOf(lines[1]);
    // Two rows of at least 18 units each show that the text wrapped instead of running on in one
    // row.
    EXPECT_GE(newer.height, 2 * 18);
    EXPECT_GE(older.y, newer.Max().y) << "the older line stands above the whole of the newer one";
    for (const auto& line : lines)
        EXPECT_LE(line->TextMesh->Layout().Size.x, 280) << line->Text();
}

// A line starts one step below the bar, at -24, and rises 50 units a second: 12 frames are 0.2 s,
// hence 10 units. The whole way takes 0.48 s, or about 29 frames, so the next 60 frames are more
// than enough. The final check is for exactly 0, so a line must not overshoot its target.
TEST_F(StatusBarTest, ALineRisesAtItsSpeedAndStopsExactlyOnItsTarget) {
    Bar->AddMessage("one");
    Step();
    StatusBarMessage& line = *(*Bar->Messages)[0];
    const float start = Y(0);
    ASSERT_FLOAT_EQ(start, -(LineHeight + 4));
    Step(12); // 0.2 s: 10 units.
    EXPECT_NEAR(Y(0), start + 10, 0.01);
    EXPECT_TRUE(line.IsMoving());
    Step(60);
    EXPECT_EQ(Y(0), 0.0f);
    EXPECT_FALSE(line.IsMoving());
}

// The first line is still rising to 0 when the second arrives. Its target moves up to 24 and it
// keeps moving, while the new line takes 0 as its own target.
TEST_F(StatusBarTest, ALineAddedWhileOthersMoveRaisesTheirTargets) {
    Bar->AddMessage("one");
    Step(3);
    Bar->AddMessage("two");
    Step();
    EXPECT_FLOAT_EQ((*Bar->Messages)[0]->DestinationPosY(), LineHeight + 4);
    EXPECT_TRUE((*Bar->Messages)[0]->IsMoving());
    EXPECT_FLOAT_EQ((*Bar->Messages)[1]->DestinationPosY(), 0);
}

TEST_F(StatusBarTest, ALineIsOpaqueForThreeSecondsFadesOverHalfASecondAndLeavesTheBar) {
    Bar->AddMessage("one");
    Step();
    Ref<StatusBarMessage> line = (*Bar->Messages)[0];
    EXPECT_EQ(line->TextMesh->Alpha(), 1.0f);
    Advance(2.9);
    EXPECT_EQ(line->TextMesh->Alpha(), 1.0f);
    EXPECT_FALSE(line->IsFading());
    // This is 3.25 s after the line appeared, halfway through the fade. Alpha drops by about 0.033
    // a frame, so the tolerance of 0.07 allows for two frames.
    Advance(0.35); // 0.25 s into the fade.
    EXPECT_TRUE(line->IsFading());
    EXPECT_NEAR(line->TextMesh->Alpha(), 0.5, 0.07);
    Advance(0.4);
    EXPECT_TRUE(Bar->Messages->empty());
    Step();
    // Leaving the list also destroys the line, one frame later at the latest, and the reference
    // then reads as empty.
    EXPECT_FALSE(line);

    // Placed below the newest line still on screen, which is none now.
    Bar->AddMessage("two");
    Step();
    EXPECT_FLOAT_EQ(Y(0), -(LineHeight + 4));
}

// AddMessage creates the object at once, but the line joins Messages in the next frame. Code that
// adds a message and reads the list in the same frame will not find it there.
TEST_F(StatusBarTest, ALineIsInvisibleUntilItIsPlaced) {
    Bar->AddMessage("one");
    GameObject& container = Bar->GetGameObject();
    ASSERT_EQ(container.ChildCount(), 2); // The template and the new line.
    EXPECT_TRUE(Bar->Messages->empty());
    Step();
    EXPECT_EQ(Bar->Messages->size(), 1u);
}

class YourTurnTest : public ClientHarness {
protected:
    YourTurnTest() {
        Build([this] {
            Canvas& canvas = ui::AddCanvas("Canvas");
            Banner = &ui::AddBox(canvas, "Banner").AddComponent<YourTurn>();
            Banner->BlurImage = &ui::AddImage(canvas, "Blur", ui::Fill(), {}, Color{0.1f, 0.2f, 0.3f, 0.8f});
            Banner->Label = &ui::AddLabel(canvas, "Label", ui::Fill(), "");
        });
        Step();
        Banner->InitYourTurn("Ann");
    }

    bool BlurShown() const { return Banner->BlurImage->GetGameObject().ActiveSelf(); }

    Ref<YourTurn> Banner;
};

// A chat picker that covers the table or not, as the test says.
class CoveringPanel : public TableChatPanel {
public:
    bool Covers = false;
    void Init(int, const std::vector<std::shared_ptr<UserItem>>&) override {}
    bool CoversTable() const override { return Covers; }
};

TEST_F(YourTurnTest, TheFirstWarningShowsTheBannerOnlyWhenAChatCoversTheTable) {
    auto& table = Spawn<Quorvane>("Table");
    table.YourTurn = Banner;
    auto& chat = Spawn<CoveringPanel>("Chat");
    table.ChatPhrases = &chat;
    auto& seat = Spawn<PlayerView>("Seat");
    // The uncovered case has to come first: nothing hides the banner between the passes, so the
    // blur left on by the covered case would fail the other check.
    for (const bool covers : {false, true}) {
        chat.Covers = covers;
        seat.MinimizeChatsAndShowYourTurnIfNeeded();
        EXPECT_EQ(BlurShown(), covers) << covers;
    }
}

// The frames trace the pulse. The label is opaque at 25 and half faded at 60, where the blur's
// alpha is 0.9. At 149 both are still there, and by 151 the banner is off.
TEST_F(YourTurnTest, ShowZeroPulsesAndHasFadedOutAfter150Frames) {
    EXPECT_FALSE(BlurShown());
    Banner->Show(0);
    EXPECT_TRUE(BlurShown());
    Step(25);
    EXPECT_NEAR(Banner->Label->Alpha(), 1, 1e-3);
    EXPECT_NEAR(Banner->BlurImage->GetColor().r, 0.1f, 1e-6); // Its own colour, only the alpha moves.
    Step(35);
    EXPECT_NEAR(Banner->Label->Alpha(), 0.5, 1e-3);
    EXPECT_NEAR(Banner->BlurImage->Alpha(), 0.9, 1e-3);
    Step(89);
    EXPECT_TRUE(BlurShown());
    EXPECT_GT(Banner->Label->Alpha(), 0);
    Step(2);
    EXPECT_FALSE(BlurShown());
    EXPECT_EQ(Banner->Label->Alpha(), 0);
}

// A wait of 3 s adds 180 frames to the 150 of the pulse, 330 in all. Frame 270 falls within the
// wait, with the label opaque, and by frame 332 the banner has gone.
TEST_F(YourTurnTest, TheWaitOfShowComesBeforeTheFadeOut) {
    Banner->Show(3);
    Step(150 + 120);
    EXPECT_TRUE(BlurShown());
    EXPECT_NEAR(Banner->Label->Alpha(), 1, 1e-3);
    Step(62);
    EXPECT_FALSE(BlurShown());
}

TEST_F(YourTurnTest, HideFadesOutInTwentyFramesOnlyWhileActive) {
    Banner->Show(3);
    Step(30);
    Banner->Hide();
    // The banner stops being active as soon as Hide is called, though the fade still needs its
    // twenty frames.
    EXPECT_FALSE(Banner->IsActive());
    Step(21);
    EXPECT_FALSE(BlurShown());
    EXPECT_EQ(Banner->Label->Alpha(), 0);
    EXPECT_EQ(Banner->Label->GetTransform().LocalScale().x, 1);

    Banner->HideImmidiately();
    // An alpha of 0.7 is set by hand as a marker. A Hide that ran its fade here would bring it
    // down to 0.
    Banner->Label->SetAlpha(0.7f);
    Banner->Hide(); // Not active: nothing moves.
    Step(21);
    EXPECT_EQ(Banner->Label->Alpha(), 0.7f);
}

TEST_F(YourTurnTest, TheNameIsShownAsPlainText) {
    Banner->InitGoldenRound("<b>Bob</b>");
    EXPECT_FALSE(Banner->Label->RichText);
    EXPECT_THAT(Banner->Label->GetText(), testing::HasSubstr("<b>Bob</b>"));
}

class FilledTimerTest : public ClientHarness {
protected:
    FilledTimerTest() {
        Build([this] {
            Canvas& canvas = ui::AddCanvas("Canvas");
            Timer = &ui::AddBox(canvas, "Timer").AddComponent<FilledTimer>();
            Timer->FirstFilledImage = &ui::AddImage(canvas, "First", ui::Fill());
            Timer->SecondFilledImage = &ui::AddImage(canvas, "Second", ui::Fill());
            Timer->ZeroFilledImage = &ui::AddImage(canvas, "Zero", ui::Fill());
        });
        Step();
        Timer->Init();
    }

    // Starts the timer with callbacks that note when each warning comes. Both kinds go into one
    // list: 6620 would be a first warning after 6620 ms and -15020 a second one after 15020 ms.
    // Warnings from earlier runs stay in the list, so its size counts them all.
    void Run(int duration, int left, int penalty, bool haptic = false) {
        Timer->Run(
            milliseconds{duration}, milliseconds{left}, milliseconds{penalty}, haptic,
            [this] { Warnings.push_back(Elapsed()); }, [this] { Warnings.push_back(-Elapsed()); });
        _start = Service<Clock>().UtcNow();
    }

    // Milliseconds since `Run`, by the calendar.
    int Elapsed() const {
        return static_cast<int>(std::chrono::duration_cast<milliseconds>(Service<Clock>().UtcNow() - _start).count());
    }

    static bool Shown(const Ref<Image>& image) { return image->GetGameObject().ActiveSelf(); }

    Ref<FilledTimer> Timer;
    std::vector<int> Warnings; // First warnings by their time, second ones negated.

private:
    DateTime _start;
};

// The first warning comes between 6600 and 6650 ms of a 20000 ms run, slightly before an exact
// third, which would be 6667. The second comes once less than 5000 ms are left, up to two frames
// after 15000. Each is given once, as the unchanged counts after further waiting show.
TEST_F(FilledTimerTest, WarnsOnceAfterAThirdAndOnceWithAQuarterLeftAndStopsAtTheEnd) {
    Run(20000, 20000, 0);
    EXPECT_TRUE(Shown(Timer->FirstFilledImage));
    EXPECT_FALSE(Shown(Timer->ZeroFilledImage));
    Advance(6.6);
    EXPECT_TRUE(Warnings.empty());
    Advance(0.05);
    ASSERT_EQ(Warnings.size(), 1u);
    EXPECT_GT(Warnings[0], 6600);
    Advance(8.3); // 14950 ms: 5050 left.
    EXPECT_EQ(Warnings.size(), 1u);
    Advance(0.1);
    ASSERT_EQ(Warnings.size(), 2u);
    EXPECT_LE(-Warnings[1], 15000 + 34); // The check reads the time of the frame before.
    EXPECT_GT(-Warnings[1], 15000);
    // At 15050 ms about a quarter of the time is left. The first image shows that share as its
    // fill, while the second gains opacity with the share used up, 0.75.
    EXPECT_NEAR(Timer->FirstFilledImage->FillAmount(), 0.25, 0.01);
    EXPECT_NEAR(Timer->SecondFilledImage->Alpha(), 0.75, 0.01);
    Advance(5.1);
    EXPECT_EQ(Warnings.size(), 2u);
    EXPECT_FALSE(Timer->IsRunning());
    EXPECT_FALSE(Shown(Timer->FirstFilledImage));
    EXPECT_FALSE(Shown(Timer->SecondFilledImage));
}

TEST_F(FilledTimerTest, CountsTheCalendarSoAPauseIsSeen) {
    Run(20000, 20000, 0);
    Step();
    auto& clock = Service<Clock>();
    // Moves the calendar 16 s ahead without running the frames between, as when the app was
    // paused. The timer must then show 4000 of 20000 ms left, a fill of 0.2, and give both
    // warnings that fell into the gap.
    clock.SetUtcNow(clock.UtcNow() + milliseconds{16000});
    Step(2);
    EXPECT_EQ(Warnings.size(), 2u); // Both at once, each once.
    EXPECT_NEAR(Timer->FirstFilledImage->FillAmount(), 0.2, 0.01);
    clock.SetUtcNow(clock.UtcNow() + milliseconds{5000});
    Step(2);
    EXPECT_FALSE(Timer->IsRunning());
    EXPECT_FALSE(Shown(Timer->FirstFilledImage));
}

// The penalty of 5000 would bring up its mark if time were left, so the check on that image shows
// that it is hidden too. Starting with nothing left also gives no warning.
TEST_F(FilledTimerTest, NoTimeLeftStopsAndHidesOnTheFirstFrame) {
    for (const int left : {0, -300}) {
        Run(20000, left, 5000);
        Step();
        EXPECT_FALSE(Timer->IsRunning()) << left;
        EXPECT_FALSE(Shown(Timer->FirstFilledImage)) << left;
        EXPECT_FALSE(Shown(Timer->ZeroFilledImage)) << left;
        EXPECT_TRUE(Warnings.empty()) << left;
    }
}

TEST_F(FilledTimerTest, ThePenaltyMarkShowsAboveAHundredMillisecondsAsItsShareOfTheRing) {
    struct Case {
        int Penalty;
        bool Shown;
    };
    // 100 and 101 lie on either side of the limit. The ring stands for the move time plus the
    // penalty, so 5000 on top of 15000 fills 5000 / 20000 = 0.25 of it.
    for (const Case c : {Case{0, false}, Case{100, false}, Case{101, true}, Case{5000, true}}) {
        Run(15000, 20000, c.Penalty);
        EXPECT_EQ(Shown(Timer->ZeroFilledImage), c.Shown) << c.Penalty;
        if (c.Shown) {
            EXPECT_FLOAT_EQ(Timer->ZeroFilledImage->FillAmount(), c.Penalty / (15000.0f + c.Penalty));
        }
    }
}

TEST_F(FilledTimerTest, ThePenaltyMarkBlinksAndFadesWhenAQuarterOfTheMoveTimeIsLeft) {
    // q = 2500 ms: the mark is off below 2500, on again below 2400, fading from 2300 to 1800.
    Run(10000, 4000, 2000);
    // Jumps the calendar to the moment when the given time is left and returns the mark's alpha
    // there. The values must be passed in falling order because the timer runs towards zero. At
    // 2050, halfway between 2300 and 1800, the alpha is about 0.5; the two frames stepped lower it
    // slightly, hence the wide tolerance.
    const auto alphaAt = [&](int left) {
        auto& clock = Service<Clock>();
        const int now = 4000 - Elapsed();
        clock.SetUtcNow(clock.UtcNow() + milliseconds{now - left});
        Step(2); // The mark follows the time read a frame before.
        return Timer->ZeroFilledImage->Alpha();
    };
    EXPECT_NEAR(alphaAt(2600), 1, 1e-3);
    EXPECT_NEAR(alphaAt(2450), 0, 1e-3);
    EXPECT_NEAR(alphaAt(2350), 1, 1e-3);
    EXPECT_NEAR(alphaAt(2050), 0.5, 0.05);
    EXPECT_NEAR(alphaAt(1500), 0, 1e-3);
}

// The ring is 12000 + 8000 = 20000 ms. The second warning comes within 15.1 s, so it is due when a
// quarter of the whole ring is left, 5000 ms. A quarter of the move time alone, 3000 ms, would not
// be reached until 17 s. The blinking of the penalty mark differs: it goes by the move time
// without the penalty.
TEST_F(FilledTimerTest, ALargePenaltySkipsTheFirstWarningButNotTheSecond) {
    Run(12000, 20000, 8000); // The penalty is 40 % of the ring.
    Advance(15.1);
    ASSERT_EQ(Warnings.size(), 1u);
    EXPECT_LT(Warnings[0], 0);
}

TEST_F(FilledTimerTest, RunAgainRestartsWithNewTimesAndReArmsTheWarnings) {
    Run(20000, 20000, 0);
    Advance(7);
    ASSERT_EQ(Warnings.size(), 1u);
    // The first run is still going. Calling Run again starts the count from zero, so the second
    // run gives its own first warning after 7 s.
    Run(20000, 20000, 0);
    Advance(7);
    EXPECT_EQ(Warnings.size(), 2u);
    EXPECT_TRUE(Timer->IsRunning());
    Timer->Stop();
    EXPECT_FALSE(Timer->IsRunning());
    EXPECT_FALSE(Shown(Timer->FirstFilledImage));
    EXPECT_EQ(Timer->SecondFilledImage->Alpha(), 0);
}

// The remote switches as a test sets them.
class SwitchesStandIn : public Manager, public RemoteSwitches {
public:
    bool AvatarScaling = true;
    bool IsServerAvailable() const override { return true; }
    bool IsAvatarScalingEnabled() const override { return AvatarScaling; }
};

class PlayerBacklightTest : public ClientHarness {
protected:
    PlayerBacklightTest() {
        // Registered before the scene is built, so the backlight finds the switches from its first
        // use. The test changes AvatarScaling on this same object.
        UseManager<SwitchesStandIn>(ManagerId::WebSettings);
        Build([this] {
            Canvas& canvas = ui::AddCanvas("Canvas");
            Light = &ui::AddBox(canvas, "Seat").AddComponent<PlayerBacklight>();
            Light->Backlight = &ui::AddImage(canvas, "Glow", ui::Fill());
            Light->BacklightGO = &Light->Backlight->GetGameObject();
            Light->AvatarRect = ui::AddBox(canvas, "Avatar").GetRectTransform();
            Light->MaxScale = 1.2f;
        });
        Step();
    }

    float AvatarScale() const { return Light->AvatarRect->LocalScale().x; }
    bool GlowOn() const { return Light->BacklightGO->ActiveSelf(); }

    Ref<PlayerBacklight> Light;
};

// The glow rises to 75 / 255, about 0.29, within half a second. Hide fades it first and switches
// the object off at the end: it is still on after 0.25 s and off after 0.55 s. The avatar grows to
// MaxScale when scaling is allowed and otherwise stays at 1, while the glow behaves the same in
// both passes.
TEST_F(PlayerBacklightTest, FadesTheGlowInAndOutAndScalesTheAvatarWhenAllowed) {
    for (const bool scaling : {true, false}) {
        Registry().WebSettings<SwitchesStandIn>()->AvatarScaling = scaling;
        Light->Init();
        EXPECT_FALSE(GlowOn());
        Light->Show();
        EXPECT_TRUE(GlowOn());
        Advance(0.5);
        EXPECT_NEAR(Light->Backlight->Alpha(), 75.0 / 255, 1e-4) << scaling;
        EXPECT_NEAR(AvatarScale(), scaling ? 1.2 : 1, 1e-4) << scaling;
        Light->Hide();
        Advance(0.25);
        EXPECT_TRUE(GlowOn());
        Advance(0.3);
        EXPECT_FALSE(GlowOn()) << scaling;
        EXPECT_EQ(Light->Backlight->Alpha(), 0);
        EXPECT_NEAR(AvatarScale(), 1, 1e-4);
    }
}

TEST_F(PlayerBacklightTest, TheDefaultStateStopsAFadeAtOnce) {
    Light->Init();
    Light->Show();
    Advance(0.2);
    Light->SetDefaultState();
    // The reset comes in the middle of the fade-in. Waiting another half second shows that no
    // leftover animation brings the glow or the scale back.
    Advance(0.5);
    EXPECT_FALSE(GlowOn());
    EXPECT_EQ(Light->Backlight->Alpha(), 0);
    EXPECT_EQ(AvatarScale(), 1);
}

} // namespace
} // namespace qv::test
