/*
 * Checks the vertices that sliced, simple and skewed images generate. The fixture adds a 64 by 64
 * sprite with borders of 20 on every side and pulls a fresh Mesh from an image, so a test changes
 * a property and simply asks again. Positions are measured from the centre of the rectangle.
 */
#include "core/meshes/Image2.h"
#include "core/meshes/SkewedImage.h"
#include "platform/render/ScreenCapture.h"
#include "support/CanvasHarness.h"
#include "support/Pictures.h"
#include "support/Pixels.h"

namespace qv::test {
namespace {

using namespace platform;
using testing::Each;
using testing::Field;

class ImageMeshesTest : public CanvasHarness {
protected:
    UI::Image2& AddSliced(Vector2 size) {
        auto& image = ui::Add<UI::Image2>(Root, "Sliced", ui::At({}, size));
        image.SetSprite(Sprite::FromTexture(std::make_shared<Texture>(SolidTexture(64, 64)), Insets::All(20)));
        image.Type = ImageType::Sliced;
        return image;
    }

    static Mesh MeshOf(const Image& image) {
        Mesh mesh;
        image.PopulateMesh(mesh);
        return mesh;
    }
};

TEST_F(ImageMeshesTest, TheSecondCoordinateSpansAllNineSlices) {
    using Cuts = std::array<float, 4>;
    // The borders need 40 units together. At width 30 they shrink to 15 each and the middle column
    // collapses, and at width 0 all 36 vertices remain with x at 0.
    const struct {
        float Width;
        Cuts X, SecondX;
    } cases[] = {{100, {0, 20, 80, 100}, {0, 0.2f, 0.8f, 1}}, {30, {0, 15, 15, 30}, {0, 0.5f, 0.5f, 1}}, {0, {}, {}}};
    const Cuts y{0, 20, 20, 40};
    const Cuts secondY{0, 0.5f, 0.5f, 1};
    for (const auto& c : cases) {
        const Mesh mesh = MeshOf(AddSliced({c.Width, 40}));
        ASSERT_EQ(mesh.Vertices.size(), 36u);
        for (int i = 0; i < 36; ++i) {
            // Quads run up each column, then to the right, and corners go bottom left, top left,
            // top right, bottom right. Vertex 17 is corner 1 of column 1, row 1, so it uses X[1]
            // and y[2].
            const int corner = i % 4;
            const int column = i / 12 + (corner >= 2);
            const int row = i / 4 % 3 + (corner == 1 || corner == 2);
            EXPECT_THAT(mesh.Vertices[i].Position, IsAt(c.X[column] - c.Width / 2, y[row] - 20)) << c.Width << ' ' << i;
            EXPECT_THAT(mesh.Vertices[i].Uv2, IsAt(c.SecondX[column], secondY[row])) << c.Width << ' ' << i;
        }
    }

    UI::Image2& image = AddSliced({100, 40});
    // Leaving out the centre drops one quad of nine: 36 - 4 = 32.
    image.FillCenter = false;
    EXPECT_EQ(MeshOf(image).Vertices.size(), 32u);
    image.Type = ImageType::Simple;
    EXPECT_THAT(MeshOf(image).Vertices, AllOf(testing::SizeIs(4), Each(Field(&Vertex::Uv2, Vector2{}))));
}

TEST_F(ImageMeshesTest, ASkewMovesTheTopAndTheRightSideAndShowsAtOnce) {
    auto& image = ui::Add<SkewedImage>(Root, "Skewed", ui::Sized(60, 100));
    EXPECT_EQ(MeshOf(image), MeshOf(ui::Add<Image>(GameObject::Create("Aside"), "Plain", ui::Sized(60, 100))));

    // At 45 degrees the top edge shifts by the full height of 100, so the right end moves from 30
    // to 130 while the bottom left stays at -30.
    image.SetSkewX(45);
    const auto isWhite = [](Color color) { return color.r > 0.9f; };
    const Rect drawn = BoundsOf(*Service<ScreenCapture>().CaptureScreen(), isWhite);
    EXPECT_NEAR(drawn.x, Pixel(-30, 0).x, 2);
    EXPECT_NEAR(drawn.Max().x, Pixel(130, 0).x, 2);

    // The right side now also drops by the width of 60, from 50 to -10 at the top and from -50 to
    // -110 at the bottom.
    image.SetSkewY(-45);
    const auto position = [](float x, float y) { return Field(&Vertex::Position, IsAt(x, y)); };
    EXPECT_THAT(MeshOf(image).Vertices,
                testing::ElementsAre(position(-30, -50), position(70, 50), position(130, -10), position(30, -110)));
}

} // namespace
} // namespace qv::test
