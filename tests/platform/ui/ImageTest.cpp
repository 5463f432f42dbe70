#include "platform/graphics/SpriteRenderer.h"
#include "platform/sprites/WidgetSprites.h"
#include "support/CanvasHarness.h"

namespace qv::test {
namespace {

using namespace platform;

// The right half of a 200 x 50 texture.
SpritePtr HalfSprite() {
    const auto texture = std::make_shared<Texture>(Texture{.Width = 200, .Height = 50});
    return std::make_shared<Sprite>(Sprite{"half", texture, {100, 0, 100, 50}, {0.25f, 0}, Insets::All(20)});
}

Mesh MeshOf(const Visual& visual) {
    Mesh mesh;
    visual.PopulateMesh(mesh);
    return mesh;
}

Rect QuadArea(const Mesh& mesh, int quad) {
    const Vector2 min = mesh.Vertices.at(quad * 4).Position.XY();
    return Rect::From(min, mesh.Vertices.at(quad * 4 + 2).Position.XY() - min);
}

Rect QuadUv(const Mesh& mesh, int quad) {
    const Vector2 min = mesh.Vertices.at(quad * 4).Uv;
    return Rect::From(min, mesh.Vertices.at(quad * 4 + 2).Uv - min);
}

struct ImageTest : CanvasHarness {
    ImageTest() { Subject.SetSprite(HalfSprite()); }

    Image& Subject = ui::Add<Image>(Root, "Image", ui::At(Align::BottomLeft, {}, {100, 100}));
};

TEST_F(ImageTest, SlicesKeepTheirBordersUntilTheyMeet) {
    Subject.Type = ImageType::Sliced;
    Mesh mesh = MeshOf(Subject);
    ASSERT_EQ(mesh.Vertices.size(), 36u);
    EXPECT_THAT(QuadArea(mesh, 4), IsRect(20, 20, 60, 60));
    EXPECT_THAT(QuadUv(mesh, 4), IsRect(0.6, 0.4, 0.3, 0.2));
    EXPECT_THAT(QuadArea(mesh, 2), IsRect(0, 80, 20, 20));

    Subject.GetRectTransform()->SetWidth(30);
    EXPECT_THAT(QuadArea(MeshOf(Subject), 4), IsRect(15, 20, 0, 60));
    Subject.PixelsPerUnit = 2;
    EXPECT_THAT(QuadArea(MeshOf(Subject), 4), IsRect(10, 10, 10, 80));
    Subject.FillCenter = false;
    EXPECT_EQ(MeshOf(Subject).Vertices.size(), 32u);
}

TEST_F(ImageTest, FillsAndTilesCutTheSpriteInsteadOfSqueezingIt) {
    Subject.Type = ImageType::Filled;
    Subject.SetFillAmount(0.2f);
    Subject.Origin = FillOrigin::Right;
    EXPECT_THAT(QuadArea(MeshOf(Subject), 0), IsRect(80, 0, 20, 100));
    EXPECT_THAT(QuadUv(MeshOf(Subject), 0), IsRect(0.9, 0, 0.1, 1));
    Subject.Origin = FillOrigin::Bottom;
    EXPECT_THAT(QuadArea(MeshOf(Subject), 0), IsRect(0, 0, 100, 20));
    Subject.SetFillAmount(-1);
    EXPECT_TRUE(MeshOf(Subject).Indices.empty());

    Subject.Type = ImageType::Tiled;
    Subject.GetRectTransform()->SetSize({150, 50});
    EXPECT_THAT(QuadArea(MeshOf(Subject), 1), IsRect(100, 0, 50, 50));
    EXPECT_THAT(QuadUv(MeshOf(Subject), 1), IsRect(0.5, 0, 0.25, 1));
}

TEST_F(ImageTest, RadialFillSweepsFromItsOrigin) {
    Subject.Type = ImageType::Filled;
    Subject.Fill = FillMethod::Radial;
    const struct {
        FillOrigin Origin;
        bool Clockwise;
        float Amount;
        Vector2 End;
    } cases[] = {
        {FillOrigin::Top, true, 0.25f, {100, 50}},
        {FillOrigin::Top, false, 0.375f, {0, 0}},
        {FillOrigin::Bottom, true, 0.75f, {100, 50}},
    };
    for (const auto& [origin, clockwise, amount, end] : cases) {
        Subject.Origin = origin;
        Subject.Clockwise = clockwise;
        Subject.SetFillAmount(amount);
        const Mesh mesh = MeshOf(Subject);
        float area = 0;
        for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
            const auto corner = [&](int k) { return mesh.Vertices.at(mesh.Indices[i + k]).Position; };
            area += (corner(1) - corner(0)).Cross(corner(2) - corner(0)).Magnitude() / 2;
        }
        EXPECT_NEAR(area, amount * 100 * 100, 0.1);
        EXPECT_THAT(mesh.Vertices.back().Position, IsAt(end.x, end.y));
    }
}

// The image's rectangle is 0..100 both ways, its sprite the texture's u 0.5 to 1.
TEST_F(ImageTest, ARoundImageShowsTheEllipseWithinItsRectangleAndMapsTheSpriteAsOnTheWhole) {
    Subject.Round = true;
    const Mesh mesh = MeshOf(Subject);
    ASSERT_GE(mesh.Vertices.size(), 33u);
    EXPECT_EQ(mesh.Indices.size(), 3 * (mesh.Vertices.size() - 1));
    for (const Vertex& vertex : mesh.Vertices) {
        const Vector2 at = vertex.Position.XY();
        EXPECT_LE((at - Vector2{50, 50}).Magnitude(), 50.01f);
        EXPECT_NEAR(vertex.Uv.x, 0.5f + at.x / 200, 1e-4);
        EXPECT_NEAR(vertex.Uv.y, at.y / 100, 1e-4);
    }
    EXPECT_NEAR(mesh.Vertices[1].Position.x, 100, 1e-3);

    Subject.Type = ImageType::Sliced;
    EXPECT_EQ(MeshOf(Subject).Vertices.size(), 36u) << "a sliced image keeps its slices";
}

TEST_F(ImageTest, TakesItsShapeFromTheSprite) {
    RectTransform& rect = *Subject.GetRectTransform();
    ui::Fill().ApplyTo(rect);
    rect.SetSize({400, 400});
    Subject.PreserveAspect = true;
    EXPECT_THAT(QuadArea(MeshOf(Subject), 0), IsRect(-200, -100, 400, 200));

    Subject.SetNativeSize();
    Service<Screen>().SetSize(900, 900);
    EXPECT_THAT(rect.Size(), IsAt(100, 50));
    EXPECT_THAT(rect.LocalPosition(), IsAt(0, 0));

    auto& inWorld = Spawn<SpriteRenderer>();
    inWorld.SetSprite(HalfSprite());
    EXPECT_THAT(QuadArea(MeshOf(inWorld), 0), IsRect(-25, 0, 100, 50));
}

TEST_F(ImageTest, ABuiltImageOfThePlainFillCoversItsWholeStripAndAPictureKeepsItsShape) {
    const Image& band = ui::AddImage(Root, "Band", ui::At(Align::Center, {}, {600, 80}), WidgetSprites::Fill);
    EXPECT_THAT(QuadArea(MeshOf(band), 0), IsRect(-300, -40, 600, 80));
    const Image& icon = ui::AddImage(Root, "Icon", ui::At(Align::Center, {}, {600, 80}), WidgetSprites::Circle);
    EXPECT_THAT(QuadArea(MeshOf(icon), 0), IsRect(-40, -40, 80, 80));
}

} // namespace
} // namespace qv::test
