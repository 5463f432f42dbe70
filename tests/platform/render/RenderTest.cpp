#include "platform/fonts/TypefaceMetrics.h"
#include "platform/graphics/Screen.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/render/BendDeformer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Projector.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/SceneView.h"
#include "platform/sprites/SpriteLibrary.h"
#include "platform/ui/BlendModeEffect.h"
#include "platform/ui/Builders.h"
#include "platform/ui/TranslucentImage.h"
#include "support/Harness.h"
#include "support/Pixels.h"

namespace qv::test {
namespace {

using namespace platform;

constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};
constexpr Color Blue{0, 0, 1, 1};

bool IsLit(Color color) {
    return color != Color::Black();
}

// A screen of 200 x 100 pixels, one for each unit of the world and of the canvases.
class RenderTest : public Harness {
protected:
    RenderTest() {
        Service<Screen>().SetSize(200, 100);
        TypefaceMetrics::Install();
        MainCamera.OrthographicSize = 50;
    }

    static Canvas& AddCanvas(RenderMode mode = RenderMode::Overlay) {
        return ui::AddCanvas("Canvas", 0, {200, 100}, mode);
    }

    // 40 x 40, with `mark` in its top-left quarter.
    static SpritePtr Tile(Color color, Color mark) {
        const auto draw = [=](Painter& painter) {
            painter.Fill(Shape::Box(painter.Bounds()), color);
            painter.Fill(Shape::Box({0, 20, 20, 20}), mark);
        };
        return Drawing{{40, 40}, draw}.ToSprite("tile");
    }

    SpriteRenderer& AddSprite(Color color, Vector3 position) {
        auto& sprite = Spawn<SpriteRenderer>();
        sprite.SetSprite(Tile(color, color));
        sprite.GetTransform().SetPosition(position);
        return sprite;
    }

    MeshRenderer& AddSheet() {
        auto& sheet = Spawn<MeshRenderer>();
        sheet.Size = {80, 80};
        sheet.Materials[0].Show(Tile(Blue, Color::White()));
        sheet.Materials[1].Show(Tile(Red, Green));
        return sheet;
    }

    Texture Capture() {
        Step();
        return *Service<ScreenCapture>().CaptureScreen();
    }
    Color Center() { return PixelAt(Capture(), 100, 50); }

    Camera& MainCamera = ui::AddCamera();
};

TEST_F(RenderTest, DrawsTheWorldBySortingOrderAndDepthAndCanvasesOverIt) {
    SpriteRenderer& near = AddSprite(Green, {0, 0, -5});
    MeshRenderer& middle = AddSheet();
    middle.Materials[0] = {.Tint = Blue};
    SpriteRenderer& far = AddSprite(Red, {0, 0, 5});
    EXPECT_THAT(Center(), IsColor(Green));
    near.GetTransform().SetPosition({0, 0, -2000}); // Behind the camera.
    EXPECT_THAT(Center(), IsColor(Blue));
    middle.SetEnabled(false);
    EXPECT_THAT(Center(), IsColor(Red));
    middle.SetEnabled(true);
    far.SortingOrder = 1;
    EXPECT_THAT(Center(), IsColor(Red));
    ui::AddBackdrop(AddCanvas(), "Cover", Color::White());
    EXPECT_THAT(Center(), IsColor(Color::White()));
}

TEST_F(RenderTest, ALuminosityEffectDrawsAnImageInGreyWhileEnabledAndSharesOneGreyCopyPerTexture) {
    Canvas& canvas = AddCanvas();
    const SpritePtr tile = Tile(Red, Red);
    Image& image = ui::Add<Image>(canvas, "Cup", ui::Fill());
    image.SetSprite(tile);
    Image& twin = ui::Add<Image>(canvas, "Twin", ui::At(Align::BottomLeft, {}, {10, 10}));
    twin.SetSprite(tile);
    EXPECT_THAT(Center(), IsColor(Red));

    auto& effect = image.GetGameObject().AddComponent<BlendModeEffect>();
    twin.GetGameObject().AddComponent<BlendModeEffect>();
    const float redLuma = 0.299f;
    EXPECT_THAT(Center(), IsColor(Color{redLuma, redLuma, redLuma, 1}));
    EXPECT_THAT(PixelAt(Capture(), 5, 5), IsColor(Color{redLuma, redLuma, redLuma, 1}));
    EXPECT_EQ(BlendModeEffect::Grey(tile->Source), BlendModeEffect::Grey(tile->Source));
    EXPECT_EQ(BlendModeEffect::CachedCount(), 1u);

    effect.Mode = BlendMode::Normal;
    EXPECT_THAT(Center(), IsColor(Red));
    effect.Mode = BlendMode::Luminosity;
    effect.SetEnabled(false);
    EXPECT_THAT(Center(), IsColor(Red));
}

TEST_F(RenderTest, ATranslucentImageBlursOnlyWhatIsBehindItAndOnlyWithinItsRectangle) {
    Service<Screen>().SetSize(800, 400);
    Canvas& canvas = AddCanvas();
    ui::AddBackdrop(canvas, "Top Right", Red, ui::At(Align::TopRight, {}, {100, 75}));
    auto& glass = ui::Add<TranslucentImage>(canvas, "Glass", ui::Strip(Align::Top, 50));
    glass.Source = MainCamera.GetGameObject().AddComponent<TranslucentImageSource>();
    ui::AddBackdrop(canvas, "In Front", Green, ui::At(Align::TopLeft, {}, {20, 20}));

    const Texture frame = Capture();
    EXPECT_NEAR(PixelAt(frame, 400, 300).r, 0.5f, 0.06f);
    EXPECT_GT(PixelAt(frame, 392, 300).r, 0.05f);
    EXPECT_THAT(PixelAt(frame, 799, 399), IsColor(Red));
    EXPECT_THAT(PixelAt(frame, 398, 150), IsColor(Color::Black()));
    EXPECT_THAT(PixelAt(frame, 82, 360), IsColor(Color::Black()));

    glass.Source->SetEnabled(false);
    EXPECT_THAT(PixelAt(Capture(), 398, 300), IsColor(Color::Black()));
}

TEST_F(RenderTest, ASheetShowsTheSideThatFacesTheViewerUnmirrored) {
    MeshRenderer& sheet = AddSheet();
    const std::tuple<Vector3, Color, Color> cases[] = {
        {{0, 0, 0}, Color::White(), Blue}, {{0, 180, 0}, Green, Red}, {{180, 0, 180}, Green, Red}};
    for (const auto& [angles, topLeft, topRight] : cases) {
        sheet.GetTransform().SetEulerAngles(angles);
        const Texture frame = Capture();
        EXPECT_THAT(PixelAt(frame, 80, 70), IsColor(topLeft)) << angles.y;
        EXPECT_THAT(PixelAt(frame, 120, 70), IsColor(topRight)) << angles.y;
    }

    sheet.GetTransform().SetEulerAngles({0, 120, 0});
    EXPECT_EQ(BoundsOf(Capture(), IsLit), (Rect{80, 10, 40, 80}));
    sheet.GetTransform().SetEulerAngles({0, 90, 0});
    EXPECT_EQ(BoundsOf(Capture(), IsLit), Rect{});
}

TEST_F(RenderTest, AMaterialShowsItsRegionOfTheTextureAndFades) {
    Material& material = AddSheet().Materials[0];
    material.TextureOffset = {0, 0.5f};
    material.TextureScale = {0.5f, 0.5f};
    material.Tint.a = 0.25f;
    EXPECT_THAT(PixelAt(Capture(), 120, 30), IsColor(Color{0.25f, 0.25f, 0.25f, 1}));
}

TEST_F(RenderTest, ABentSheetNarrowsAndShowsItsOtherSideWhereItCurlsOver) {
    auto& bend = AddSheet().GetGameObject().AddComponent<BendDeformer>();
    const Rect flat{60, 10, 80, 80};
    EXPECT_EQ(BoundsOf(Capture(), IsLit), flat);

    bend.Angle = 180; // Half a circle that is 80 long.
    EXPECT_NEAR(BoundsOf(Capture(), IsLit).width, 51, 1);
    bend.GizmoRotation = {0, 0, 90};
    EXPECT_NEAR(BoundsOf(Capture(), IsLit).height, 51, 1);

    // The right quarter is folded back, towards the viewer and then away.
    bend.GizmoRotation = {};
    bend.Region = true;
    bend.To = 20;
    bend.Angle = -180;
    EXPECT_THAT(PixelAt(Capture(), 90, 30), IsColor(Red));
    EXPECT_THAT(PixelAt(Capture(), 70, 30), IsColor(Blue));
    bend.Angle = 180;
    EXPECT_THAT(PixelAt(Capture(), 90, 30), IsColor(Blue));

    bend.SetEnabled(false);
    EXPECT_EQ(BoundsOf(Capture(), IsLit), flat);
}

// A sheet keeps its triangles from frame to frame: whatever changes, they are those of a sheet made anew like it.
TEST_F(RenderTest, ASheetDrawnAgainAfterAChangeMatchesOneMadeAnew) {
    MeshRenderer& kept = AddSheet();
    auto& bend = kept.GetGameObject().AddComponent<BendDeformer>();
    const auto trianglesOf = [](const DrawList& frame) {
        std::vector<std::array<float, 7>> corners;
        for (const DrawList::Batch& batch : frame.Batches())
            for (const Triangle& triangle : frame.TrianglesOf(batch))
                for (const ScreenVertex& v : triangle)
                    corners.push_back({v.Position.x, v.Position.y, v.Uv.x, v.Uv.y, static_cast<float>(v.Tint),
                                       batch.Source ? static_cast<float>(batch.Source->Width) : 0.0f,
                                       batch.TexelsPerPixel});
        return corners;
    };
    const std::vector<std::function<void()>> changes = {
        [] {},
        [&] { bend.Angle = 120; },
        [&] { bend.GizmoPosition = {10, 0, 0}; },
        [&] { kept.GetTransform().SetPosition({5, -3, 0}); },
        [&] { kept.GetTransform().SetEulerAngles({0, 150, 0}); },
        [&] { kept.Materials[1].Tint = Green; },
        [&] { kept.Materials[0].TextureOffset = {0.5f, 0}; },
        [&] { kept.Size = {60, 30}; },
        [&] { MainCamera.GetTransform().SetPosition({20, 0, -10}); },
        [&] { bend.SetEnabled(false); },
    };
    ScreenView view;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        changes[i]();
        Step();
        const auto drawn = trianglesOf(view.Update());
        ASSERT_FALSE(drawn.empty());

        GameObject& copy = kept.GetGameObject().Clone();
        kept.SetEnabled(false);
        Step();
        EXPECT_EQ(trianglesOf(view.Update()), drawn);
        copy.DestroyImmediate();
        kept.SetEnabled(true);
    }
}

TEST_F(RenderTest, MasksClipAndGroupsFadeWithoutSeamsBetweenTriangles) {
    auto& mask = ui::Add<Mask>(AddCanvas(), "Mask", ui::At(Align::BottomLeft, {20, 10}, {60, 50}));
    auto& group = ui::Add<CanvasGroup>(mask, "Group");
    group.SetAlpha(0.5f);
    ui::AddPanel(group, "Panel", ui::Sized(300, 90), Red).GetTransform().SetEulerAngles({0, 0, 3});
    ui::AddBackdrop(group, "Glass", Blue.WithAlpha(0.5f), ui::Sized(300, 300));

    const Texture frame = Capture();
    const auto isEven = testing::Matches(IsColor(Color{0.375f, 0, 0.25f, 1}));
    EXPECT_EQ(BoundsOf(frame, IsLit), (Rect{20, 10, 60, 50}));
    EXPECT_EQ(BoundsOf(frame, [&](Color color) { return IsLit(color) && !isEven(color); }), Rect{});
}

TEST_F(RenderTest, AShrunkTextureIsAveragedAndClearPixelsDoNotBleed) {
    auto stripes = std::make_shared<Texture>(Texture{"stripes", 64, 64});
    for (int i = 0; i < 64 * 64; ++i) // One column in eight is red; the rest are green, but clear.
        for (const int channel : i % 8 ? std::array{0, 255, 0, 0} : std::array{255, 0, 0, 255})
            stripes->Pixels.push_back(channel);
    auto& sprite = Spawn<SpriteRenderer>();
    sprite.SetSprite(Sprite::FromTexture(stripes));
    sprite.GetTransform().SetLocalScale(Vector3::All(0.125f));
    EXPECT_THAT(Center(), IsColor(Color{0.125f, 0, 0, 1}));
}

TEST_F(RenderTest, ASlicedImageStaysSharpWhenItsMiddleIsSqueezed) {
    const float side = GetSprite(WidgetSprites::Panel)->Border.Total().x + 0.25f;
    ui::AddPanel(AddCanvas(), "Panel", ui::Sized(side, side), Red);
    const Texture frame = Capture();
    EXPECT_THAT(PixelAt(frame, 110, 60), IsColor(Red));
    EXPECT_THAT(PixelAt(frame, 115, 65), IsColor(Color::Black()));
}

TEST_F(RenderTest, TextIsDrawnInItsRunsWithTheirColoursAndPictures) {
    Text& text = ui::AddLabel(AddCanvas(), "Label", ui::Fill(), "Ж<color=#00FF00>თ</color><sprite=0>", {.Ink = Red});
    text.Pictures = {Tile(Blue, Blue)};
    const Texture frame = Capture();

    const Color inks[] = {Red, Green, Blue};
    ASSERT_EQ(text.Layout().Runs.size(), std::size(inks));
    for (std::size_t i = 0; i < std::size(inks); ++i) {
        const Rect inked = BoundsOf(frame, testing::Matches(IsColor(inks[i])));
        Rect box = text.Layout().Runs[i].Box;
        box = Rect::From(box.Min() + Vector2{100, 50}, box.Size()).Inset(-1);
        EXPECT_GT(inked.width, box.width / 2) << i;
        EXPECT_EQ(box.Intersection(inked), inked) << i;
    }
}

TEST_F(RenderTest, BrokenPosesAndEmptyTexturesDrawNothing) {
    AddSprite(Red, {std::nanf(""), 0, 0});
    AddSprite(Red, {1e30f, 0, 0});
    AddSprite(Red, {}).GetTransform().SetLocalScale({});
    AddSheet().Materials[0].MainTexture = std::make_shared<Texture>();
    ui::AddLabel(AddCanvas(), "Label", ui::Fill(), "text").GetTransform().SetLocalScale({});
    EXPECT_EQ(BoundsOf(Capture(), IsLit), Rect{});
}

TEST_F(RenderTest, ACameraRendersItsOwnViewAtAnySizeWithoutOverlays) {
    AddSprite(Red, {-60, 20, 0});
    ui::AddBackdrop(AddCanvas(RenderMode::Camera), "Seen", Green, ui::At(Align::BottomRight, {}, {40, 20}));
    ui::AddBackdrop(AddCanvas(), "Overlay", Blue);
    Step();

    auto& capture = Service<ScreenCapture>();
    const TexturePtr shot = capture.RenderCamera(MainCamera, 100, 50);
    EXPECT_EQ(BoundsOf(*shot, testing::Matches(IsColor(Red))), (Rect{10, 25, 20, 20}));
    EXPECT_EQ(BoundsOf(*shot, testing::Matches(IsColor(Green))), (Rect{80, 0, 20, 10}));
    EXPECT_EQ(capture.RenderCamera(MainCamera, 0, 50), nullptr);

    const TexturePtr part = ScreenCapture::ReadPixels(*shot, {20.7f, 30, 30.9f, 500});
    EXPECT_EQ(std::pair(part->Width, part->Height), std::pair(30, 20));
    EXPECT_EQ(BoundsOf(*part, IsLit), (Rect{0, 0, 10, 15}));
    EXPECT_EQ(ScreenCapture::ReadPixels(*shot, {100, 0, 10, 10}), nullptr);
}

TEST_F(RenderTest, AProjectorCastsItsTextureDarkenedFacingTheViewerInDepthOrder) {
    AddSprite(Color::White(), {0, 0, 10}).GetTransform().SetLocalScale(Vector3::All(5));
    auto& cast = Spawn<Projector>();
    const auto lowerHalf = [](Painter& painter) { painter.Fill(Shape::Box({0, 0, 40, 20}), Red); };
    cast.Material.Show(Drawing{{40, 40}, lowerHalf}.ToSprite("half"));
    cast.OrthographicSize = 20;
    cast.AspectRatio = 1.5f;
    cast.Opacity = 0.25f;
    cast.GetTransform().SetLocalScale(Vector3::All(3)); // Not taken.
    const auto isShaded = testing::Matches(IsColor(Color{0.75f, 0.75f, 0.75f, 1}));
    EXPECT_EQ(BoundsOf(Capture(), isShaded), (Rect{70, 30, 60, 20}));
    EXPECT_THAT(PixelAt(Capture(), 80, 60), IsColor(Color::White()));

    // A turn about y does not tilt the cast; a turn about z turns it.
    cast.GetTransform().SetEulerAngles({0, 60, 0});
    EXPECT_EQ(BoundsOf(Capture(), isShaded), (Rect{70, 30, 60, 20}));
    cast.GetTransform().SetEulerAngles({0, 0, 90}); // The lower half turns to the right.
    EXPECT_EQ(BoundsOf(Capture(), isShaded), (Rect{100, 20, 20, 60}));

    // Set up as a lamp, a turn about its y axis turns the cast the other way about the view.
    cast.Axes = Projector::Setup::UpY;
    EXPECT_EQ(BoundsOf(Capture(), isShaded), (Rect{70, 30, 60, 20}));
    cast.GetTransform().SetEulerAngles({0, 90, 0});
    EXPECT_EQ(BoundsOf(Capture(), isShaded), (Rect{80, 20, 20, 60}));

    cast.GetTransform().SetPosition({0, 0, 20}); // Behind the sprite.
    EXPECT_EQ(BoundsOf(Capture(), isShaded), Rect{});
    cast.GetTransform().SetPosition({});
    cast.Opacity = 0;
    EXPECT_EQ(BoundsOf(Capture(), isShaded), Rect{});
}

} // namespace
} // namespace qv::test
