/*
 * Checks the components that fit the game to a screen: camera size, safe area, culling, font sizes
 * and text boxes. The tests set a screen size or a text, step a frame so that the components act,
 * and then read the result. Table layouts are measured at a height of 640 units and menus at 750,
 * each with a least width of 1138 or 1334, which explains most of the numbers.
 */
#include "core/screen/ApplySafeArea.h"
#include "core/screen/CameraAnchor.h"
#include "core/screen/CameraScaler.h"
#include "core/screen/DisableCull.h"
#include "core/screen/IPadText.h"
#include "core/screen/MimicFontSize.h"
#include "core/screen/TextSizer.h"
#include "platform/graphics/Screen.h"
#include "support/Geometry.h"
#include "support/Harness.h"

namespace qv::test {
namespace {

using namespace platform;

class ScreenFittingTest : public Harness {
protected:
    // Each character is 10 wide, each line 20 high.
    static Text& NewText(std::string content = {}) {
        auto& text = GameObject::CreateRect("Text").AddComponent<Text>();
        text.FontSize = 20;
        text.SetText(std::move(content));
        return text;
    }

    Screen& screen = Service<Screen>();
    Ref<Camera> camera = Spawn<Camera>();
};

TEST_F(ScreenFittingTest, EachFrameKeepsItsHeightOrItsWidth) {
    // The camera size is half the visible height. At 1920 by 1080 a height of 640 gives a width of
    // 1137.8, just under 1138, so the height grows to 640.125 and the size to 320.0625. At 2048 by
    // 1536 the menu would be 1000 wide, so it is widened to 1334 and the scale is 1.334. The last
    // column has no least width.
    const struct {
        int Width, Height;
        float CameraSize, TableWidth, MenuWidth, MenuScale, WidthAt750;
    } cases[] = {
        {1920, 1080, 320.0625f, 1138, 1334, 1.0005f, 1333.333f},
        {1334, 750, 320, 1138.347f, 1334, 1, 1334},
        {2000, 1000, 320, 1280, 1500, 1, 1500},
        {2048, 1536, 426.75f, 1138, 1334, 1.334f, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Width);
        screen.SetSize(c.Width, c.Height);
        Spawn<CameraScaler>();
        Step();
        EXPECT_NEAR(camera->OrthographicSize, c.CameraSize, 1e-3);
        EXPECT_NEAR(CameraScaler::SafeWidhtExpand640(), c.TableWidth, 1e-3);
        EXPECT_NEAR(CameraScaler::SafeCenter(), 0, 1e-3);
        EXPECT_NEAR(CameraScaler::GetWidhtInUnitExpand(), c.MenuWidth, 1e-3);
        EXPECT_NEAR(CameraScaler::HeightExpandScale(), c.MenuScale, 1e-5);
        EXPECT_NEAR(CameraScaler::WidhtInUnit2(), c.WidthAt750, 1e-3);
    }
}

TEST_F(ScreenFittingTest, ALeftNotchShiftsAnchorsAndPanelsOnceAndTopAndBottomDoNotCount) {
    screen.SetSize(2100, 1000);
    screen.SetSafeInsets({.Left = 100, .Bottom = 40, .Top = 20});
    auto& anchor = Spawn<CameraAnchor>();
    anchor.RelativeX = -1;
    anchor.RelativeY = 0.5f;
    anchor.offsetX = 5;
    anchor.offsetY = -10;
    anchor.depth = -3;
    const RectTransform& panel = *GameObject::CreateRect("Panel").AddComponent<ApplySafeArea>().GetRectTransform();
    Step();
    // A notch of 100 pixels moves the middle of the safe area by 50, and at 0.64 units per pixel
    // that is 32.
    EXPECT_NEAR(CameraScaler::SafeCenter(), 32, 1e-3);
    EXPECT_NEAR(CameraScaler::ScreenWidth640(), 1344, 1e-3);
    EXPECT_NEAR(CameraScaler::GetWidhtInUnitExpand(), 1500, 1e-3);
    EXPECT_NEAR(CameraScaler::GetWidhtInUnitNoSafeAreaExpand(), 1575, 1e-3);

    // The new insets come after the first frame, and the anchor and the panel must keep the places
    // they took then.
    screen.SetSafeInsets({.Right = 300});
    Step();
    // Half the safe width is 640 and half the height is 320, so x is 32 - 640 + 5 and y is 0.5 *
    // 320 - 10.
    EXPECT_THAT(anchor.GetTransform().Position(), IsAt3(32 - 640 + 5, 150, -3));
    EXPECT_THAT(panel.AnchorMin, IsAt(100 / 2100.0, 0));
    EXPECT_THAT(panel.AnchorMax, IsAt(1, 1));
}

TEST_F(ScreenFittingTest, NothingNearIsCulledWhileDisableCullIsEnabled) {
    // The point lies far to the side and behind the camera, where it would normally be culled.
    const Vector3 behindAndAside[] = {{5000, 0, -40000}};
    Camera& other = Spawn<Camera>();
    other.FieldOfView = camera->FieldOfView = 45;
    auto& disableCull = camera->GetGameObject().AddComponent<DisableCull>();
    Step();
    EXPECT_FALSE(camera->Culls(behindAndAside));
    EXPECT_EQ(camera->FieldOfView, 60);
    EXPECT_EQ(other.FieldOfView, 45);

    disableCull.SetEnabled(false);
    camera->FieldOfView = 45;
    Step();
    EXPECT_TRUE(camera->Culls(behindAndAside));
    // A disabled component no longer forces the angle to 60.
    EXPECT_EQ(camera->FieldOfView, 45);
}

TEST_F(ScreenFittingTest, FontSizesFollowTheScreenAndEachOther) {
    Text& follower = NewText();
    auto& mimic = follower.GetGameObject().AddComponent<MimicFontSize>();
    // The ratios 1.48 and 1.5 lie on the two sides of the border between tablet and phone.
    for (const auto& [width, size] : {std::pair{1480, 18}, {1500, 30}}) {
        screen.SetSize(width, 1000);
        Text& label = NewText();
        auto& chooser = label.GetGameObject().AddComponent<IPadText>();
        chooser.SizeIPad = 18;
        chooser.SizeIPhone = 30;
        Step();
        mimic.Source = label;
        // Switching the follower off and on makes it take the size again, now that the source has
        // its own.
        mimic.SetEnabled(false);
        mimic.SetEnabled(true);
        EXPECT_EQ(follower.FontSize, size);
    }
}

TEST_F(ScreenFittingTest, TextSizerFitsTheAxesItControls) {
    using Mode = TextSizer::Mode;
    // With 10 per character, 49 + 1 + 50 characters fill a line of 1000 exactly, and the last word
    // falls to a second line.
    const std::string word(49, 'a');
    const struct {
        std::string Content;
        Mode Axes;
        Vector2 Size;
    } cases[] = {
        {"abcd efgh", Mode::Both, {90 + 20, 30 + 6}},
        {"", Mode::Horizontal, {40 + 20, 100}},
        {"abcd efgh", Mode::Vertical, {100, 40 + 6}},
        {"abcd efgh", Mode::None, {100, 100}},
        {word + ' ' + word + "a " + word, Mode::Both, {1000 + 20, 40 + 6}},
    };
    for (const auto& c : cases) {
        Text& text = NewText(c.Content);
        auto& sizer = text.GetGameObject().AddComponent<TextSizer>();
        sizer.text = text;
        sizer.controlAxes = c.Axes;
        sizer.padding = {20, 6};
        sizer.minSize = {40, 30};
        Step();
        EXPECT_EQ(text.GetRectTransform()->Size(), c.Size) << c.Content;
        text.GetRectTransform()->SetWidth(1);
        // The sizer reports the size it fitted, not the width just forced on the rectangle.
        EXPECT_EQ(sizer.Size(), c.Size);
    }
}

TEST_F(ScreenFittingTest, TextSizerRefitsOnlyAfterAChangeOrARefresh) {
    Text& text = NewText("ab");
    auto& sizer = text.GetGameObject().AddComponent<TextSizer>();
    sizer.text = text;
    const auto widthAfter = [&](const std::function<void()>& change) {
        change();
        Step();
        return text.GetRectTransform()->Size().x;
    };
    Step();
    // A new font size alone does not cause a refit; the width stays at 20 until the refresh makes
    // it 40.
    EXPECT_EQ(widthAfter([&] { text.FontSize = 40; }), 20);
    EXPECT_EQ(widthAfter([&] { sizer.Refresh(); }), 40);
    EXPECT_EQ(widthAfter([&] { text.SetText("abc"); }), 60);
    // A width changed from outside is put back on the next frame.
    EXPECT_EQ(widthAfter([&] { text.GetRectTransform()->SetWidth(5); }), 60);
}

} // namespace
} // namespace qv::test
