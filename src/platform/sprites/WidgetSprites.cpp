/*
 * Describes the widget sprites as shapes and adds them to an atlas. Small helpers pair a painting
 * function with a size and, for sliced sprites, a border. Adding paints nothing: the atlas keeps
 * the drawings and turns one into a sprite when its name is asked for.
 */
#include "platform/sprites/WidgetSprites.h"

#include "platform/sprites/SpriteAtlas.h"

namespace qv::platform {

namespace {

constexpr Vector2 IconSize{48, 48};
constexpr Vector2 DiscSize{128, 128};

Drawing Sliced(float border, std::function<void(Painter&)> draw) {
    // Two borders and 4 units between them to stretch: a border of 8 gives a side of 20.
    const float side = 2 * border + 4;
    return {{side, side}, std::move(draw), {border, border, border, border}};
}

Drawing Rounded(float radius) {
    return Sliced(radius,
                  [radius](Painter& painter) { painter.Fill(Shape::Box(painter.Bounds(), radius), Color::White()); });
}

// Takes a shape laid out around (0, 0) and moves it to the middle of the picture.
Drawing Silhouette(Vector2 size, Shape shape) {
    return {size, [shape](Painter& painter) { painter.Fill(shape.Placed(painter.Center()), Color::White()); }};
}

void DrawButton(Painter& painter) {
    constexpr float Radius = 12;
    constexpr float Lip = 3;
    const Rect all = painter.Bounds();
    painter.Fill(Shape::Box(all, Radius), Color::FromRgb(0xadadad));
    // The white box starts 3 units up, which leaves a grey lip along the bottom. The button's
    // border of 15 is the radius plus this lip, so neither is stretched.
    painter.Fill(Shape::Box({0, Lip, all.width, all.height - Lip}, Radius), Color::White());
}

void DrawShadow(Painter& painter) {
    // The inset leaves the blur room to spread before it meets the edge of the picture.
    painter.Fill(Shape::Box(painter.Bounds().Inset(18), 14), Color::White());
    painter.Blur(18);
}

void DrawKnob(Painter& painter) {
    painter.Fill(Shape::Circle(painter.Center() - Vector2{0, 1}, 20), Color::Black().WithAlpha(0.45f));
    // Blurs only the shadow painted so far; the white disc comes afterwards and keeps a sharp
    // edge.
    painter.Blur(3);
    painter.Fill(Shape::Circle(painter.Center(), 21), Color::White());
}

void DrawSpinner(Painter& painter) {
    constexpr int Spokes = 12;
    const Shape spoke = Shape::Line({{0, 17}, {0, 28}}, 5);
    // Spokes are 30 degrees apart and fade from 1 to 0.23 at the last. More than 15 spokes at this
    // step would take the opacity below 0.
    for (int i = 0; i < Spokes; ++i)
        painter.Fill(spoke.Placed(painter.Center(), 1, 360.0f * i / Spokes), Color::White().WithAlpha(1 - i * 0.07f));
}

} // namespace

void WidgetSprites::AddTo(SpriteAtlas& atlas) {
    atlas.Add(Panel, Rounded(18));
    atlas.Add(Button, Sliced(15, DrawButton));
    atlas.Add(Field, Rounded(7));
    atlas.Add(Outline, Sliced(12, [](Painter& painter) {
                  painter.Fill(Shape::Frame(painter.Bounds(), 12, 2), Color::White());
              }));
    atlas.Add(Track, Rounded(8));
    atlas.Add(Shadow, Sliced(44, DrawShadow));
    atlas.Add(Fill, {{8, 8}, [](Painter& painter) { painter.Fill(Shape::Box(painter.Bounds()), Color::White()); }});
    atlas.Add(Fade, {{64, 8}, [](Painter& painter) {
                         painter.Fill(Shape::Box(painter.Bounds()),
                                      Brush::Linear({0, 0}, Color::White(), {64, 0}, Color::White().WithAlpha(0)));
                     }});

    const Shape plus = Shape::Line({{-16, 0}, {16, 0}}, 6) + Shape::Line({{0, -16}, {0, 16}}, 6);
    // A radius of 63 in a picture of 128 leaves a margin of 1 unit.
    atlas.Add(Circle, Silhouette(DiscSize, Shape::Circle({}, 63)));
    atlas.Add(Ring, Silhouette(DiscSize, Shape::Ring({}, 63, 12)));
    atlas.Add(Knob, {IconSize, DrawKnob});
    atlas.Add(Check, Silhouette(IconSize, Shape::Line({{-15, -1}, {-5, -11}, {15, 12}}, 7)));
    // The middle point is the lowest, as y grows upwards, so the tip points down.
    atlas.Add(Arrow, Silhouette(IconSize, Shape::Line({{-14, 7}, {0, -7}, {14, 7}}, 7)));
    // The plus turned by 45 degrees; the scale lengthens its arms from 16 to 17.6.
    atlas.Add(Close, Silhouette(IconSize, plus.Placed({}, 1.1f, 45)));
    atlas.Add(Plus, Silhouette(IconSize, plus));
    atlas.Add(Spinner, {{64, 64}, DrawSpinner});
}

} // namespace qv::platform
