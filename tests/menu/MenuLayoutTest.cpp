/*
 * Loads the main menu at chosen screen sizes and compares font sizes, widths and tab positions
 * with numbers worked out by hand. Sizes are set before the scene loads, and animated layouts are
 * stepped frame by frame to their end. The expected values are written as formulas where possible,
 * so a changed offset or scale can be traced to its term.
 */
#include "MenuFixture.h"
#include "menu/home/HomeScreen.h"
#include "menu/selectgame/SelectGameAnimations.h"
#include "platform/graphics/Screen.h"
#include "platform/ui/Text.h"
#include "support/ClientHarness.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;

class MenuLayoutTest : public MenuFixture<ClientHarness> {
protected:
    MenuLayoutTest() { StoreSession("1", "token"); }

    // The size comes first, so that the scene lays itself out for it as it starts.
    void LoadOn(int width, int height) {
        Service<Screen>().SetSize(width, height);
        LoadMenu();
    }
};

TEST_F(MenuLayoutTest, TheHomeLabelsFollowTheScreensShapeAndTheBoxTakesWhatTheProfileColumnLeaves) {
    // The font grows from 16 to 24 somewhere between the ratios 1.33 and 1.49. The width is a base
    // times the share left beside a 390 wide column: 1138 * 944 / 1334 = 805.30, and on the 2:1
    // screen 1280 * 1110 / 1500 = 947.2.
    const struct {
        int Width, Height;
        float FontSize;
        float ContainerWidth;
    } cases[] = {
        {1330, 1000, 16, 1138 * (1334 - 390) / 1334.0f},
        {1490, 1000, 24, 1138 * (1334 - 390) / 1334.0f},
        {1920, 1080, 24, 805.30f},
        {2000, 1000, 24, 1280 * (1500 - 390) / 1500.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Width);
        LoadOn(c.Width, c.Height);
        const auto& home = *Find("Canvas/Home").GetComponent<HomeScreen>();
        for (const Ref<Text>& label : {home.Label1, home.Label2, home.Label3})
            EXPECT_EQ(label->FontSize, c.FontSize);
        EXPECT_NEAR(home.Container->SizeDelta.x, c.ContainerWidth, 0.01f);
        EXPECT_EQ(home.Container->SizeDelta.y, 0);
    }
}

TEST_F(MenuLayoutTest, OnA4To3ScreenTheTabsScaleAndTheTwoClosedLayoutsDifferAsTheirFormulasGive) {
    LoadOn(2048, 1536);
    Animator().MainMenuToSelectGame();
    Frames(10);
    auto& tabs = *Find("Canvas/Select Game").GetComponent<SelectGameAnimations>();
    EXPECT_NEAR(tabs.HeightScale(), 1.334f, 1e-4);
    EXPECT_NEAR(tabs.HeightScale2(), 1.38303f, 1e-4);
    const std::string tab2 = "Canvas/Select Game/Tabs/Tab2";
    EXPECT_NEAR(Y("Canvas/Select Game/Tabs/Tab1"), -48, 1e-3);
    // The default layout scales the distance and then subtracts 48: -214 * 1.38303 - 48 = -343.97.
    EXPECT_NEAR(Y(tab2), -343.97f, 0.01f);
    EXPECT_NEAR(Y("Canvas/Select Game/Tabs/Tab3"), -432 * 1.38303f - 48, 0.01f);

    // Tab 2 opens: its panel in 3 frames of 1/60 s, the rest in 16.
    Press(tab2 + "/Header");
    EXPECT_TRUE(tabs.IsTabOpened(2));
    EXPECT_FALSE(On("Canvas/Select Game/ArrowBack"));
    const float panel = -436 * 1.38303f - 22;
    Step(3, 1.0 / 60);
    // A sliver of time past the third frame, so rounding in 3 * 1/60 cannot leave the panel just
    // short of its end.
    Step(1, 0.001);
    EXPECT_NEAR(Y(tab2 + "/Clip/HideButtons"), panel, 0.01f);
    // Strictly between closed and open: the tab itself is still sliding when its panel has
    // arrived.
    EXPECT_GT(Y(tab2), -343.97f);
    EXPECT_LT(Y(tab2), -48.01f);
    EXPECT_TRUE(On(tab2 + "/Header/Arrow")) << "swapped at the end";
    Step(13, 1.0 / 60);
    EXPECT_NEAR(Y(tab2), -48, 0.01f);
    EXPECT_NEAR(Y("Canvas/Select Game/Tabs/Tab1"), 218 * 1.38303f - 48, 0.01f);
    EXPECT_NEAR(Y("Canvas/Select Game/Tabs/Tab3"), -654 * 1.38303f - 48, 0.01f);
    EXPECT_FALSE(On(tab2 + "/Header/Arrow"));
    EXPECT_TRUE(On(tab2 + "/Header/Cross"));

    // The same header closes them all, to the positions of the other scale.
    Press(tab2 + "/Header");
    EXPECT_FALSE(tabs.IsTabOpened(2));
    // No step since the press: closing swaps the icons at once, while opening swaps them at the
    // end.
    EXPECT_TRUE(On(tab2 + "/Header/Arrow"));
    Step(17, 1.0 / 60);
    // Closing scales the 48 as well and uses the other factor: -(214 + 48) * 1.334 = -349.51. Tab
    // 3 likewise gets -(432 + 48) * 1.334.
    EXPECT_NEAR(Y(tab2), -349.51f, 0.01f);
    EXPECT_NEAR(Y("Canvas/Select Game/Tabs/Tab3"), -480 * 1.334f, 0.01f);
    EXPECT_NEAR(Y(tab2 + "/Clip/HideButtons"), -22, 0.01f);
    EXPECT_TRUE(On("Canvas/Select Game/ArrowBack"));

    tabs.SetDefaultState();
    // Applied without a frame, moving the tab by about 5.5 from where closing left it.
    EXPECT_NEAR(Y(tab2), -343.97f, 0.01f);
}

TEST_F(MenuLayoutTest, OneTabOpensAtATimeAndTheFirstOpensAtOnceAfterAGame) {
    LoadMenu();
    auto& tabs = *Find("Canvas/Select Game").GetComponent<SelectGameAnimations>();
    tabs.ShowTab1Immediately();
    // At this size the distances are unscaled: -654 - 48 = -702.
    EXPECT_NEAR(Y("Canvas/Select Game/Tabs/Tab2"), -654 - 48, 1e-3);
    EXPECT_NEAR(Y("Canvas/Select Game/Tabs/Tab1/Clip/HideButtons"), -462, 1e-3);
    EXPECT_FALSE(On("Canvas/Select Game/Tabs/Tab1/Header/Arrow"));
    Animator().MainMenuToSelectGame();
    Frames(10);
    EXPECT_TRUE(tabs.IsTabOpened(1)) << "the scene's start keeps the layout";
    EXPECT_NEAR(Y("Canvas/Select Game/Tabs/Tab2"), -702, 1e-3);

    tabs.SwitchTab3();
    Step(20, 1.0 / 60);
    EXPECT_NEAR(Y("Canvas/Select Game/Tabs/Tab3"), -48, 1e-3);
    // Opening tab 3 pushes tab 1 up by 432 and closes its panel back to -22 in the same move.
    EXPECT_NEAR(Y("Canvas/Select Game/Tabs/Tab1"), 432 - 48, 1e-3);
    EXPECT_NEAR(Y("Canvas/Select Game/Tabs/Tab1/Clip/HideButtons"), -22, 1e-3);
    EXPECT_NEAR(Y("Canvas/Select Game/Tabs/Tab3/Clip/HideButtons"), -432 - 22, 1e-3);
}

} // namespace
} // namespace qv::test
