#include "platform/raster/Painter.h"

#include "support/Pixels.h"

#include <numbers>

namespace qv::test {
namespace {

using namespace platform;

float CoveredArea(const Texture& texture) {
    float area = 0;
    for (std::size_t i = 3; i < texture.Pixels.size(); i += 4)
        area += texture.Pixels[i] / 255.0f;
    return area;
}

TEST(PainterTest, CoversAsMuchAsTheShapesAreaInsideThePicture) {
    constexpr float Pi = std::numbers::pi_v<float>;
    const std::tuple<const char*, Shape, float> cases[] = {
        {"between pixels", Shape::Box({2.25f, 3.5f, 10.5f, 4.25f}), 10.5f * 4.25f},
        {"clockwise", Shape::Polygon({{0, 0}, {0, 20}, {20, 0}}), 200},
        {"overlapping", Shape::Box({0, 0, 10, 10}) + Shape::Box({5, 0, 10, 10}), 150},
        {"with a hole", Shape::Ring({20, 20}, 15, 5), Pi * (225 - 100)},
        {"line", Shape::Line({{10, 20}, {20, 20}, {30, 20}}, 4), 80 + Pi * 4},
        {"over every edge", Shape::Box({-50, -50, 200, 200}), 1600},
        {"beside the picture", Shape::Circle({90, 20}, 10) + Shape::Circle({-90, 20}, 10), 0},
    };
    for (const auto& [name, shape, area] : cases) {
        Painter painter({40, 40}, 2);
        painter.Fill(shape, Color::White());
        EXPECT_NEAR(CoveredArea(painter.ToTexture()) / 4, area, area * 0.005f) << name;
    }
}

TEST(PainterTest, ConfinesAndTurnsStrokesOnlyWhileAsked) {
    const Color red{1, 0, 0, 1};
    Painter painter({10, 10});
    painter.UpsideDown([&] {
        painter.Inside(Shape::Box({0, 0, 2, 10}), [&] { painter.Fill(Shape::Box({0, 0, 10, 3}), red); });
    });
    painter.Fill(Shape::Box({4, 0, 1, 1}), red.WithAlpha(0.5f));

    const Texture picture = painter.ToTexture();
    EXPECT_EQ(BoundsOf(picture, [&](Color color) { return color == red; }), (Rect{8, 7, 2, 3}));
    EXPECT_THAT(PixelAt(picture, 4, 0), IsColor(red.WithAlpha(0.5f)));
}

} // namespace
} // namespace qv::test
