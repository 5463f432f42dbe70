/*
 * Checks where canvases put rectangles on the screen and in which order their graphics are drawn.
 * A canvas is a tree of rectangles in its own units, and its scale turns these into pixels,
 * normally two per unit here. The tests read the result through ScreenSpace bounds, the draw list
 * and raycasts, so layout, sorting, fading and clipping are all checked as the user would meet
 * them.
 */
#include "platform/ui/Canvases.h"
#include "platform/ui/ScreenSpace.h"
#include "support/CanvasHarness.h"

namespace qv::test {
namespace {

using namespace platform;
using testing::ElementsAre;
using CanvasTest = CanvasHarness;

// The draw list runs from the bottom to the top, so the last name covers the others.
std::vector<std::string> DrawnNames() {
    std::vector<std::string> names;
    for (const PlacedGraphic& graphic : Service<Canvases>().DrawOrder())
        names.push_back(graphic.Source->GetGameObject().Name());
    return names;
}

TEST_F(CanvasTest, ExpandsItsReferenceSizeToTheScreen) {
    // The scale is the smaller of the two fits to 1000 by 500: 3000 by 1000 fits 3 and 2 times, so
    // 2, which gives 1500 by 500 units. Side insets reduce the width that counts (800 / 1000 =
    // 0.8), while the top inset does not change the scale.
    const struct {
        int Width, Height;
        Insets Unsafe;
        Vector2 Units;
    } cases[] = {
        {3000, 1000, {}, {1500, 500}},
        {1000, 1000, {}, {1000, 1000}},
        {1100, 500, {.Left = 100, .Top = 40}, {1100, 500}},
        {1000, 500, {.Left = 100, .Right = 100}, {1250, 625}},
    };
    for (const auto& [width, height, unsafe, units] : cases) {
        Service<Screen>().SetSize(width, height);
        Service<Screen>().SetSafeInsets(unsafe);
        EXPECT_THAT(Root.GetRectTransform()->Size(), IsAt(units.x, units.y));
        // Insets affect the scale alone: the canvas still covers the whole screen.
        EXPECT_THAT(ScreenSpace::Bounds(*Root.GetRectTransform()), IsRect(0, 0, width, height));
    }
}

TEST_F(CanvasTest, PlacesAnchorRectangles) {
    // Pixels count from the lower left at two per unit. The first box ends 20 pixels from the
    // right edge and 40 below the top: 2000 - 20 - 200 = 1780 and 1000 - 40 - 100 = 860.
    const struct {
        ui::Place Where;
        Rect Pixels;
    } cases[] = {
        {ui::At(Align::TopRight, {-10, -20}, {100, 50}), {1780, 860, 200, 100}},
        {ui::Fill({10, 20, 30, 40}), {20, 40, 1920, 880}},
        {ui::Strip(Align::Top, 50, 10, 100), {200, 880, 1600, 100}},
        {ui::Strip(Align::Left, 50, 10, 100), {20, 200, 100, 600}},
    };
    for (const auto& [where, pixels] : cases)
        EXPECT_THAT(ScreenSpace::Bounds(*ui::AddBox(Root, "Box", where).GetRectTransform()),
                    IsRect(pixels.x, pixels.y, pixels.width, pixels.height));
}

TEST_F(CanvasTest, BothModesPutARectangleOnTheSamePixels) {
    Camera& camera = ui::AddCamera();
    Canvas& inWorld = ui::AddCanvas("In World", 0, {1000, 500}, RenderMode::Camera);
    const auto place = ui::At({100, 50}, {40, 20});
    RectTransform& overlaid = *ui::AddBox(Root, "Box", place).GetRectTransform();
    RectTransform& seen = *ui::AddBox(inWorld, "Box", place).GetRectTransform();
    // The view is now 2000 world units high over 1000 pixels, so world positions in the camera
    // canvas are twice the pixel distance from the centre.
    camera.OrthographicSize = 1000;
    Step();

    EXPECT_THAT(overlaid.Position(), IsAt3(1200, 600, 0));
    EXPECT_THAT(seen.Position(), IsAt3(400, 200, -900));
    for (RectTransform* rect : {&overlaid, &seen}) {
        EXPECT_THAT(ScreenSpace::Bounds(*rect), IsRect(1160, 580, 80, 40));
        EXPECT_THAT(*ScreenSpace::ToWorld(*rect, {1200, 600}), IsAt(rect->Position().x, rect->Position().y));
        rect->SetEulerAngles({0, 0, 90});
        // After a quarter turn the local x axis points up, so 30 pixels above the centre is 15
        // units along it.
        EXPECT_THAT(*ScreenSpace::ToLocal(*rect, {1200, 630}), IsAt(15, 0));
        EXPECT_FALSE(ScreenSpace::Contains(*rect, {1230, 600}));
        // A rectangle scaled to nothing cannot be mapped back from the screen, so the result is
        // empty.
        rect->SetLocalScale({});
        EXPECT_FALSE(ScreenSpace::ToLocal(*rect, {1200, 600}));
    }
}

TEST_F(CanvasTest, DrawsByModeThenOrderThenTree) {
    ui::AddCamera();
    ui::AddBackdrop(ui::AddCanvas("High", 5), "high");
    ui::AddBackdrop(ui::AddCanvas("Camera", 100, {1000, 500}, RenderMode::Camera), "camera");
    Image& parent = ui::AddBackdrop(Root, "parent");
    auto& nested = ui::Add<Canvas>(parent, "Nested");
    ui::AddBackdrop(nested, "nested");
    ui::AddBackdrop(Root, "sibling");
    ui::AddBackdrop(Root, "off").GetGameObject().SetActive(false);
    // Camera canvases come first whatever their order, even 100. A nested canvas without its own
    // sorting stays at its place in the tree.
    EXPECT_THAT(DrawnNames(), ElementsAre("camera", "parent", "nested", "sibling", "high"));

    nested.OverrideSorting = true;
    nested.SortingOrder = 6;
    // Disabling an image hides that image but not its children, while a disabled canvas hides all
    // it holds.
    parent.SetEnabled(false);
    EXPECT_THAT(DrawnNames(), ElementsAre("camera", "sibling", "high", "nested"));
    nested.SetEnabled(false);
    EXPECT_THAT(DrawnNames(), ElementsAre("camera", "sibling", "high"));
}

TEST_F(CanvasTest, GroupsAndMasksAccumulate) {
    auto& outer = ui::Add<Mask>(Root, "Outer", ui::Sized(100, 100));
    auto& inner = ui::Add<Mask>(outer, "Inner", ui::At({50, 0}, {100, 40}));
    outer.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    inner.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.4f);
    Image& clipped = ui::AddBackdrop(inner, "clipped", {}, ui::Sized(400, 400));

    const auto placed = Service<Canvases>().DrawOrder();
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_FLOAT_EQ(placed[0].Alpha, 0.2f);
    // The masks cover x from -50 to 50 and from 0 to 100, so 0 to 50 units is left, which is 100
    // pixels from the centre.
    EXPECT_THAT(*placed[0].Clip, IsRect(1000, 460, 100, 80));
    EXPECT_EQ(Service<Canvases>().Raycast(Pixel(25, 0)), &clipped);
    // Inside the inner mask but outside the outer one: clipped parts do not catch the pointer.
    EXPECT_EQ(Service<Canvases>().Raycast(Pixel(75, 0)), nullptr);
}

} // namespace
} // namespace qv::test
