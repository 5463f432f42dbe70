/*
 * Paints the store tiles, a trophy and the two presence dots from plain shapes, and registers them
 * in the sprite atlas. AddScreenPictures pairs each name with a size and a painting function. The
 * painters place their shapes around the centre of the picture, with y growing upwards, and lay
 * them from back to front, so the order of the Fill calls decides what stays visible.
 */
#include "core/art/Artists.h"
#include "core/art/Palette.h"

namespace qv::art {

using namespace platform;

namespace {

constexpr Vector2 TileSize{160, 160};
constexpr Color Felt = Color::FromRgb(0x1f7a4d);
constexpr Color Back = Color::FromRgb(0x23408e);

Shape CardShape(Vector2 at, float scale, float angle) {
    return Shape::Box({-30, -44, 60, 88}, 7).Placed(at, scale, angle);
}

// The store's skins: a fan of three cards, face, back and face, on a round of cloth.
void DrawSkinsTile(Painter& painter) {
    const Vector2 c = painter.Center();
    painter.Fill(Shape::Circle(c, 74), Sheen(painter, Felt));
    painter.Fill(Shape::Ring(c, 74, 6), Gold);
    // Painted in this order, so the right-hand card ends up on top.
    const struct {
        float Angle;
        bool Face;
    } cards[] = {{22, true}, {0, false}, {-22, true}};
    for (const auto& [angle, face] : cards) {
        // The tilt also sets the sideways shift: 22 degrees moves a card 35.2 units to the left,
        // -22 as far to the right.
        const Vector2 at = c + Vector2{-angle * 1.6f, -6};
        // At 1.04 of the size the shadow shows as a rim, 1.2 units wide at the sides.
        painter.Fill(CardShape(at, 1.04f, angle), Ink.WithAlpha(0.35f));
        painter.Fill(CardShape(at, 1, angle), Paper);
        if (face) {
            painter.Fill(Shape::Star({}, 16, 7).Placed(at, 1, angle), Red);
        } else {
            // The back is a smaller card, 49.2 of 60 units wide, which leaves a paper border of
            // 5.4 at each side.
            painter.Fill(CardShape(at, 0.82f, angle), Sheen(painter, Back));
            painter.Fill(Shape::Star({}, 12, 5, 8).Placed(at, 1, angle), Gold);
        }
    }
}

// The store's boosters: a lightning bolt on a medal with a rising arrow.
void DrawBoostersTile(Painter& painter) {
    const Vector2 c = painter.Center();
    const Color violet = Color::FromRgb(0x5b4bc4);
    painter.Fill(Shape::Circle(c, 70), Sheen(painter, Lighter(violet, 0.1f)));
    painter.Fill(Shape::Ring(c, 70, 8), Gold);
    painter.Fill(Shape::Polygon({{-8, 52}, {26, 52}, {4, 10}, {28, 10}, {-16, -54}, {-2, -6}, {-26, -6}}).Placed(c),
                 Color::FromRgb(0xffd94a));
    // The line runs back over its tip at {52, -6}, so one stroke draws both the shaft and the
    // arrowhead.
    painter.Fill(Shape::Line({c + Vector2{36, -30}, c + Vector2{52, -6}, c + Vector2{40, -6}, c + Vector2{52, -6},
                              c + Vector2{58, -20}},
                             6),
                 Paper);
}

// A trophy: the picture of a cup until the cup's own comes.
void DrawCup(Painter& painter) {
    const Vector2 c = painter.Center();
    const Shape bowl = Path({-30, 34}).LineTo({30, 34}).CurveTo({30, 4}, {18, -12}, {0, -14}).Mirror();
    // The handles come first, so that the bowl covers their inner sides.
    painter.Fill(Shape::Ring(c + Vector2{-30, 18}, 14, 5) + Shape::Ring(c + Vector2{30, 18}, 14, 5),
                 Darker(Gold, 0.2f));
    painter.Fill(bowl.Placed(c), Sheen(painter, Gold));
    // The stem ends 12 units below the centre and the bowl 14 below it, so they overlap without a
    // gap.
    painter.Fill(Shape::Box({c.x - 5, c.y - 30, 10, 18}), Darker(Gold, 0.15f));
    painter.Fill(Shape::Box({c.x - 22, c.y - 42, 44, 12}, 3), Darker(Gold, 0.3f));
    painter.Fill(Shape::Star(c + Vector2{0, 14}, 10, 4), Paper.WithAlpha(0.9f));
}

Drawing Presence(Color color) {
    // The colour is captured by value because the drawing outlives this call.
    return {{32, 32}, [=](Painter& painter) {
                painter.Fill(Shape::Circle(painter.Center(), 15), Paper);
                painter.Fill(Shape::Circle(painter.Center(), 11), Sheen(painter, color));
            }};
}

} // namespace

void AddScreenPictures(SpriteAtlas& atlas) {
    atlas.Add("store skins", {TileSize, DrawSkinsTile});
    atlas.Add("store boosters", {TileSize, DrawBoostersTile});
    atlas.Add("cup", {{128, 128}, DrawCup});
    atlas.Add("presence online", Presence(Color::FromRgb(0x35c46a)));
    atlas.Add("presence offline", Presence(Color::FromRgb(0x8391a7)));
}

} // namespace qv::art
