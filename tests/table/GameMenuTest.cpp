/*
 * Drives the game menu through its animations and checks its parts at chosen moments. The fixture
 * builds the menu as the scene does; tests open it by method or by tapping, advance the clock by
 * fixed amounts and read positions, alphas and active flags. The times follow one schedule:
 * opening takes 0.3 s, closing is over by 0.2833 s, and a panel opened from the menu needs 0.4 s
 * to grow and then show its content. Waits such as Advance(0.3) rest on that schedule, so a change
 * to the animations' lengths must be carried through here.
 */
#include "TableFixture.h"
#include "core/audio/AudioManager.h"
#include "core/selection/SimpleIOSToggle.h"
#include "core/timing/CurveTimeline.h"
#include "platform/graphics/Screen.h"
#include "platform/ui/controls/Slider.h"
#include "table/menu/TableOverlayBuilders.h"

#include <functional>

namespace qv::test {
namespace {

using platform::GameObject;
using platform::Vector2;
using testing::ElementsAre;

// Heights of the four button containers in the open menu. A button's own position is relative to
// its container, so 0 means that it is in its slot.
constexpr float Slots[] = {193.2f, 64.7f, -63.1f, -223};
// How far above its slot each button waits while the menu is closed.
constexpr float Hidden = 757.26f;

// The menu as the scene builds it, over a table controller that leaves through a recording loading screen. A screen
// pixel is a unit of the menu's frame.
class GameMenuTest : public TableJournal, public ClientHarness {
protected:
    GameMenuTest() {
        platform::Service<platform::Screen>().SetSize(1334, 750);
        // The recording loading screen writes its calls into the journal under the name "Loading",
        // so a test can see that the table was left without anything being loaded.
        Build([&] {
            auto& table = Spawn<Quorvane>("Table");
            auto& loading = Spawn<RecordingLoadingScreen>("Loading");
            loading.Name = "Loading";
            loading.Calls = &calls;
            table.LoadingScreen = loading;
            menu = &BuildGameMenu(table);
        });
        Step();
    }

    float ButtonY(int i) const { return menu->Buttons[i]->AnchoredPosition.y; }
    GameObject& Part(const char* path) { return *menu->GetGameObject().Find(path); }
    // Near a corner of the screen: the widest panel, 1152 of 1334 units, leaves 91 on each side
    // when centred, so this point hits the veil and not a panel.
    void TapBeside() { ClickAt({8, 8}); }

    // Every part of the menu is off and it reads closed.
    void ExpectAllOff(const std::string& when) {
        EXPECT_FALSE(menu->IsOpen()) << when;
        for (const GameObject* part : {menu->Container.Get(), menu->HideBackground.Get(), menu->RaycastBlock.Get(),
                                       &menu->Blackout2->GetGameObject(), &menu->BackgroudSettings->GetGameObject(),
                                       &menu->ContentSettings->GetGameObject(), &menu->BackgroudStore->GetGameObject(),
                                       &menu->ContentStore->GetGameObject()})
            EXPECT_FALSE(part->ActiveSelf()) << part->Path() << " " << when;
        EXPECT_EQ(menu->Blackout2->Alpha(), 0) << when;
    }

    GameMenuAnimations* menu = nullptr;
};

TEST_F(GameMenuTest, OpeningDropsTheButtonsLastFirstIntoTheirSlots) {
    menu->Show();
    EXPECT_TRUE(menu->IsOpen());
    // The containers take their slots at once; only the buttons inside them move, so before any
    // frame they are still at the hidden height and clear.
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(menu->ButtonContainers[i]->AnchoredPosition.y, Slots[i], 1e-4) << i;
        EXPECT_NEAR(ButtonY(i), Hidden, 0.01) << i;
        EXPECT_EQ(menu->ButtonGroups[i]->Alpha(), 0) << i;
    }
    EXPECT_TRUE(menu->RaycastBlock->ActiveSelf());
    EXPECT_EQ(menu->Blackout2->Alpha(), 0);

    // Button i leaves its hidden height after 0.1333 - 0.0333 i s.
    struct Moment {
        int Frames; // From the opening.
        int Moving; // How many of the last buttons have left.
    };
    int frames = 0;
    // The last button waits 0.0333 s, which is 2 frames, and is seen moving at frame 3; the others
    // follow at frames 5, 7 and 9. At frame 1 none has left.
    for (const Moment m : {Moment{1, 0}, Moment{3, 1}, Moment{5, 2}, Moment{7, 3}, Moment{9, 4}}) {
        // The moments count from the opening, so only the difference to the previous one is
        // advanced.
        Advance((m.Frames - frames) * Frame);
        frames = m.Frames;
        for (int i = 0; i < 4; ++i) {
            // With two buttons moving, i >= 2 holds for buttons 2 and 3.
            const bool moving = i >= 4 - m.Moving;
            EXPECT_EQ(ButtonY(i) < Hidden - 0.01f, moving) << "button " << i << " at frame " << m.Frames;
            EXPECT_EQ(menu->ButtonGroups[i]->Alpha() > 0, moving) << "button " << i << " at frame " << m.Frames;
        }
    }
    // The first button is one frame into its drop, on the curve that overshoots.
    const float dropped = CurveTimeline::MakeEase(0.002f, 0, 0.154f, 1.2f)(1.0f / 60, 1.0f / 6);
    // Button 0 waits 8 frames and drops for 1/6 s, or 10 frames, so it lands at frame 18, which is
    // 0.3 s. This is frame 9, a tenth of the way in time.
    EXPECT_NEAR(ButtonY(0), Hidden * (1 - dropped), 0.5);

    Advance(8 * Frame); // 0.2833 s: still on its way.
    EXPECT_GT(std::abs(ButtonY(0)), 0.5f);
    Advance(Frame); // 0.3 s
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(ButtonY(i), 0, 1e-3) << i;
        EXPECT_EQ(menu->ButtonGroups[i]->Alpha(), 1) << i;
    }
    EXPECT_EQ(menu->Blackout2->Alpha(), 1);
}

TEST_F(GameMenuTest, ClosingLiftsTheFirstButtonFirstAndSwitchesThePartsOffAtTheEnd) {
    menu->Show();
    Advance(0.3);
    menu->Hide();
    EXPECT_FALSE(menu->IsOpen());
    // Taps are let through again as soon as closing begins, while the buttons are still on their
    // way.
    EXPECT_FALSE(menu->RaycastBlock->ActiveSelf());

    Advance(3 * Frame); // 0.05 s: the first two have begun, the last two wait for 0.0667 and 0.1 s.
    EXPECT_GT(std::abs(ButtonY(0)), 1e-3f);
    EXPECT_GT(std::abs(ButtonY(1)), 1e-3f);
    EXPECT_NEAR(ButtonY(2), 0, 1e-4);
    EXPECT_NEAR(ButtonY(3), 0, 1e-4);

    // The checks at 15 and 17 frames enclose the end of the motion: the container must stay active
    // until the last button is gone, or that button would vanish halfway.
    Advance(12 * Frame); // 0.25 s
    EXPECT_TRUE(menu->Container->ActiveSelf());
    Advance(2 * Frame); // 0.2833 s
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(ButtonY(i), Hidden, 0.01) << i;
        EXPECT_EQ(menu->ButtonGroups[i]->Alpha(), 0) << i;
    }
    ExpectAllOff("after closing");
}

TEST_F(GameMenuTest, OpeningWhileClosingStartsAgainFromTheHiddenHeight) {
    menu->Show();
    Advance(0.3);
    menu->Hide();
    // The closing is still under way here, so its final step, which switches the parts off, is
    // still pending when the menu opens again.
    Advance(0.1);
    menu->Show();
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(ButtonY(i), Hidden, 0.01) << i;
    Advance(1); // Long past the end of the closing, which must not switch the menu off.
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_TRUE(menu->Container->ActiveSelf());
    EXPECT_TRUE(menu->Blackout2->GetGameObject().ActiveSelf());
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(ButtonY(i), 0, 1e-3) << i;
}

TEST_F(GameMenuTest, AVeilTapClosesTheOpenPanelFirstAndThenTheMenu) {
    // Index is the button's place in the menu's Buttons, used to check that the panel shrinks back
    // to where it came from. Size is that of the grown panel.
    struct Case {
        const char* Button;
        int Index;
        Vector2 Size;
        // Both return the menu's own part by reference, so the checks read its present size and
        // alpha.
        std::function<platform::RectTransform&()> Background;
        std::function<platform::CanvasGroup&()> Content;
    };
    const Case cases[] = {
        {"Container/Buttons/Slot Settings/Settings", 1, {1152, 672}, [&]() -> auto& {return *menu->BackgroudSettings;
}
, [&]() -> auto& {
    return *menu->ContentSettings;
}
} // namespace
, {"Container/Buttons/Slot Store/Store", 2, {768, 544}, [&]() -> auto& {return *menu->BackgroudStore;
} // namespace qv::test
, [&]() -> auto& {
    return *menu->ContentStore;
}
}
,
}
;
for (const Case& c : cases) {
    menu->Show();
    Advance(0.3);
    Press(Part(c.Button));
    platform::RectTransform& background = c.Background();
    EXPECT_TRUE(background.GetGameObject().ActiveSelf()) << c.Button;
    // Long enough for the panel to grow and for its content to fade in after that.
    Advance(0.4);
    EXPECT_NEAR(background.AnchoredPosition.x, 0, 1e-3) << c.Button;
    EXPECT_NEAR(background.AnchoredPosition.y, 6, 1e-3) << c.Button;
    EXPECT_NEAR(background.Size().x, c.Size.x, 1e-3) << c.Button;
    EXPECT_NEAR(background.Size().y, c.Size.y, 1e-3) << c.Button;
    EXPECT_EQ(c.Content().Alpha(), 1) << c.Button;
    // The buttons are faded out while a panel is open, though the container itself stays active.
    EXPECT_EQ(menu->ContainerGroup->Alpha(), 0) << c.Button;

    // This tap must close only the panel. Halfway through, the content is gone and the buttons are
    // back, while the background is still shrinking.
    TapBeside();
    Advance(0.2);
    // Shrinking back into its button.
    EXPECT_EQ(c.Content().Alpha(), 0) << c.Button;
    EXPECT_EQ(menu->ContainerGroup->Alpha(), 1) << c.Button;
    Advance(0.2);
    EXPECT_NEAR(background.Position().x, menu->Buttons[c.Index]->Position().x, 0.5) << c.Button;
    EXPECT_NEAR(background.Position().y, menu->Buttons[c.Index]->Position().y, 0.5) << c.Button;
    EXPECT_FALSE(background.GetGameObject().ActiveSelf()) << c.Button;
    EXPECT_FALSE(c.Content().GetGameObject().ActiveSelf()) << c.Button;
    EXPECT_TRUE(menu->IsOpen()) << c.Button;
    EXPECT_TRUE(menu->Container->ActiveSelf()) << c.Button;

    // With no panel left open, the same tap now closes the menu itself.
    TapBeside();
    EXPECT_FALSE(menu->IsOpen()) << c.Button;
    Advance(0.3);
    ExpectAllOff(c.Button);
}
}

// The panel starts on the button's position at 512 by 96 and reaches 1152 by 672 in 0.2 s. Its
// content waits for that, so it is never seen squeezed into the small rectangle.
TEST_F(GameMenuTest, APanelGrowsOutOfItsButton) {
    menu->Show();
    Advance(0.3);
    menu->ShowSettings();
    const platform::RectTransform& background = *menu->BackgroudSettings;
    EXPECT_NEAR(background.Position().x, menu->Buttons[1]->Position().x, 1e-3);
    EXPECT_NEAR(background.Position().y, menu->Buttons[1]->Position().y, 1e-3);
    EXPECT_NEAR(background.Size().x, 512, 1e-3);
    EXPECT_NEAR(background.Size().y, 96, 1e-3);
    EXPECT_TRUE(menu->SettingsBackButton->ActiveSelf());
    Advance(0.2); // Grown; its content only now begins to show.
    EXPECT_NEAR(background.Size().x, 1152, 1e-3);
    EXPECT_EQ(menu->ContentSettings->Alpha(), 0);
}

TEST_F(GameMenuTest, ATapWhileClosedDoesNothing) {
    TapBeside();
    // The handler is also called directly, because a tap need not reach it while the veil is off.
    menu->OnClickBlackout();
    Advance(0.5);
    ExpectAllOff("tapped while closed");
}

// A panel opened alone leaves the menu closed; its Back and a tap on the veil close it, and the menu does not show.
TEST_F(GameMenuTest, APanelOpenedAloneClosesByItsBackAndByTheVeil) {
    struct Case {
        const char* Name;
        std::function<void()> Open;
        const char* Back;
        // Settings opened alone are 768 wide, not the 1152 they have when opened from the menu.
        Vector2 Size;
        bool ByVeil;
    };
    const Case cases[] = {
        {"settings", [&] { menu->ShowSettingsImmediately(); }, "Container/Settings/Content/Back", {768, 672}, false},
        {"settings", [&] { menu->ShowSettingsImmediately(); }, "Container/Settings/Content/Back", {768, 672}, true},
        {"store", [&] { menu->ShowStoreImmediately(); }, "Container/Store/Content/Back", {768, 544}, false},
        {"store", [&] { menu->ShowStoreImmediately(); }, "Container/Store/Content/Back", {768, 544}, true},
    };
    for (const Case& c : cases) {
        const std::string name = std::string(c.Name) + (c.ByVeil ? " by the veil" : " by Back");
        c.Open();
        EXPECT_FALSE(menu->IsOpen()) << name;
        GameObject& back = Part(c.Back);
        // The Back button sits in the content, whose parent is the panel, so two steps up give the
        // rectangle to measure.
        const platform::RectTransform& panel = *back.Parent()->Parent()->GetRectTransform();
        // Measured before any time passes: a panel opened alone has its full size at once, and 0.2
        // s is enough because only the fade remains.
        EXPECT_NEAR(panel.Size().x, c.Size.x, 1e-3) << name;
        EXPECT_NEAR(panel.Size().y, c.Size.y, 1e-3) << name;
        Advance(0.2);
        EXPECT_EQ(back.Parent()->GetComponent<platform::CanvasGroup>()->Alpha(), 1) << name;
        EXPECT_EQ(menu->Blackout2->Alpha(), 1) << name;
        EXPECT_EQ(menu->ContainerGroup->Alpha(), 0) << name << ": the menu's buttons stay out of sight";
        if (c.ByVeil)
            TapBeside();
        else
            Press(back);
        Advance(0.3);
        ExpectAllOff(name);
        // Closing must not fade the buttons back in, as it does when the panel was opened from the
        // menu.
        EXPECT_EQ(menu->ContainerGroup->Alpha(), 0) << name;
    }
}

TEST_F(GameMenuTest, HidingAtOnceDuringAnyMotionLeavesEveryPartOff) {
    struct Case {
        const char* Name;
        std::function<void()> Start;
    };
    // Each start stops partway through a different motion. For example, content fades in from 0.2
    // to 0.4 s after ShowSettings(), so 0.3 s falls inside the fade, and 0.3 s after
    // HideSettings() the content is gone but the panel is still shrinking. All cases share one
    // menu, so each also shows that it opens normally after the one before was cut short.
    const Case cases[] = {
        {"opening", [&] { menu->Show(), Advance(0.1); }},
        {"closing", [&] { menu->Show(), Advance(0.3), menu->Hide(), Advance(0.1); }},
        {"settings growing", [&] { menu->Show(), Advance(0.3), menu->ShowSettings(), Advance(0.1); }},
        {"settings fading in", [&] { menu->Show(), Advance(0.3), menu->ShowSettings(), Advance(0.3); }},
        {"settings shrinking",
         [&] { menu->Show(), Advance(0.3), menu->ShowSettings(), Advance(0.4), menu->HideSettings(), Advance(0.3); }},
        {"store growing", [&] { menu->Show(), Advance(0.3), menu->ShowStore(), Advance(0.1); }},
        {"settings alone", [&] { menu->ShowSettingsImmediately(), Advance(0.1); }},
    };
    for (const Case& c : cases) {
        c.Start();
        // Everything must be off in this same call, before any frame runs.
        menu->HideImmediately();
        ExpectAllOff(std::string("at once, ") + c.Name);
        Advance(1); // Nothing of the killed motion comes back.
        ExpectAllOff(std::string("later, ") + c.Name);
    }
}

TEST_F(GameMenuTest, TheButtonsLeaveOpenTheSettingsAndGoBack) {
    menu->Show();
    Advance(0.3);
    Press(Part("Container/Buttons/Slot Settings/Settings"));
    Advance(0.4);
    Press(Part("Container/Settings/Content/Back"));
    Advance(0.4);
    EXPECT_FALSE(menu->ContentSettings->GetGameObject().ActiveSelf());
    EXPECT_TRUE(menu->IsOpen());
    Press(Part("Container/Buttons/Slot Back/Back"));
    // Checked without advancing, as the menu reads closed from the moment the closing starts. The
    // next Show() therefore interrupts that closing.
    EXPECT_FALSE(menu->IsOpen());

    menu->Show();
    Advance(0.3);
    Press(Part("Container/Buttons/Slot Leave/Leave"));
    // Exactly one entry: nothing done earlier in the test may have called the loading screen.
    EXPECT_THAT(calls, ElementsAre("Loading.LounchLoading main menu"));
}

TEST_F(GameMenuTest, TheSoundAndMusicSwitchesFlipTheAudio) {
    menu->Show();
    Advance(0.3);
    Press(Part("Container/Buttons/Slot Settings/Settings"));
    Advance(0.4);
    AudioManager& audio = *Registry().Audio();
    struct Case {
        const char* Switch;
        std::function<bool()> Enabled;
    };
    const Case cases[] = {{"Sound Switch", [&] { return audio.SoundsEnabled(); }},
                          {"Music Switch", [&] { return audio.MusicEnabled(); }}};
    for (const Case& c : cases) {
        GameObject& toggle = Part((std::string("Container/Settings/Content/") + c.Switch).c_str());
        // The starting state is read and not assumed. The first press must flip both the audio and
        // the switch's own state, and the second must bring the audio back.
        const bool before = c.Enabled();
        EXPECT_EQ(toggle.GetComponent<SimpleIOSToggle>()->IsOn(), before) << c.Switch;
        Press(toggle);
        EXPECT_EQ(c.Enabled(), !before) << c.Switch;
        EXPECT_EQ(toggle.GetComponent<SimpleIOSToggle>()->IsOn(), !before) << c.Switch;
        Press(toggle);
        EXPECT_EQ(c.Enabled(), before) << c.Switch;
    }
}

TEST_F(GameMenuTest, TheVolumeSlidersShowAndSetTheAudio) {
    AudioManager& audio = *Registry().Audio();
    // The volumes are set before the menu opens, so the sliders have to take them up. They differ,
    // so a slider tied to the wrong volume would show.
    audio.SetSoundsVolume(0.3f);
    audio.SetMusicVolume(0.7f);
    menu->Show();
    Advance(0.3);
    Press(Part("Container/Buttons/Slot Settings/Settings"));
    Advance(0.4);
    struct Case {
        const char* Slider;
        float Shown;
        std::function<float()> Volume;
    };
    const Case cases[] = {{"Sound Volume", 0.3f, [&] { return audio.SoundsVolume(); }},
                          {"Music Volume", 0.7f, [&] { return audio.MusicVolume(); }}};
    for (const Case& c : cases) {
        auto& slider =
            *Part((std::string("Container/Settings/Content/") + c.Slider).c_str()).GetComponent<platform::Slider>();
        EXPECT_NEAR(slider.Value(), c.Shown, 1e-4) << c.Slider;
        // 0.45 is neither of the starting volumes, so the check passes only if the slider's change
        // reaches the audio.
        slider.SetValue(0.45f);
        EXPECT_NEAR(c.Volume(), 0.45f, 1e-4) << c.Slider;
    }
}

} // namespace
} // namespace qv::test
