/*
 * Builds the suit symbols as shapes of about one unit and turns them into the signs of the atlas.
 * SuitArt::All is the shared list of the four suits, from which AddSuits makes their sprites; the
 * ace sign and the plain bar are added there separately. Sign does the scaling, so the symbols
 * themselves stay free of pixel sizes.
 */
#include "core/art/SuitArt.h"

#include "core/art/Artists.h"
#include "core/art/Palette.h"

namespace qv::art {

using namespace platform;

namespace {

constexpr Vector2 SignSize{128, 128};

// Only the right half is drawn, from the bottom tip up to the notch at 0.25; Mirror adds the left.
Shape Heart() {
    return Path({0, -0.5f})
        .CurveTo({0.14f, -0.26f}, {0.48f, -0.04f}, {0.48f, 0.22f})
        .CurveTo({0.48f, 0.52f}, {0.08f, 0.58f}, {0, 0.25f})
        .Mirror();
}

Shape Diamond() {
    return Path({0, -0.53f})
        .CurveTo({0.11f, -0.34f}, {0.25f, -0.15f}, {0.41f, 0})
        .CurveTo({0.25f, 0.15f}, {0.11f, 0.34f}, {0, 0.53f})
        .Mirror();
}

Shape Stem() {
    return Path({0.19f, -0.5f}).CurveTo({0.07f, -0.4f}, {0.03f, -0.25f}, {0.03f, 0.05f}).Mirror();
}

Shape Spade() {
    const Shape leaf = Path({0, 0.53f})
                           .CurveTo({0.14f, 0.3f}, {0.45f, 0.14f}, {0.45f, -0.09f})
                           .CurveTo({0.45f, -0.35f}, {0.1f, -0.4f}, {0, -0.1f})
                           .Mirror();
    // The stem reaches up to 0.05, past the leaf's notch at -0.1, and so joins the two.
    return leaf + Stem();
}

Shape Club() {
    // The small circle in the middle closes the gap between the three leaves.
    return Shape::Circle({0, 0.28f}, 0.225f) + Shape::Circle({-0.26f, -0.08f}, 0.225f) +
           Shape::Circle({0.26f, -0.08f}, 0.225f) + Shape::Circle({0, 0.02f}, 0.13f) + Stem();
}

// A white edge keeps a sign legible on the cloth.
Drawing Sign(Shape symbol, Color tint) {
    return {SignSize, [=](Painter& painter) {
                // At 108 units the diamond, 1.06 high, takes about 114 of the 128 and leaves room
                // for the edge.
                const Shape placed = symbol.Placed(painter.Center(), 108);
                // The closing segment from the last point to the first is added by hand. The
                // symbol is painted afterwards and hides whatever part of the edge falls inside
                // it.
                for (const Shape::Contour& outline : placed.Contours())
                    painter.Fill(Shape::Line(outline, 7) + Shape::Line({outline.back(), outline.front()}, 7), Paper);
                painter.Fill(placed, tint);
            }};
}

void DrawAceSign(Painter& painter) {
    painter.Fill(Shape::Circle(painter.Center(), 58), Paper);
    painter.Fill(Shape::Circle(painter.Center(), 54), Sheen(painter, Gold));
    painter.Write("A", painter.Center() + Vector2{0, 3}, {.Size = 84, .Ink = Ink, .Font = "Serif Bold"});
}

} // namespace

std::vector<SuitArt> SuitArt::All() {
    return {{"suit_S", Spade(), Ink}, {"suit_C", Club(), Ink}, {"suit_D", Diamond(), Red}, {"suit_H", Heart(), Red}};
}

void AddSuits(SpriteAtlas& atlas) {
    for (const SuitArt& suit : SuitArt::All())
        atlas.Add(suit.Name, Sign(suit.Symbol, suit.Tint));
    atlas.Add("suit_A", {SignSize, DrawAceSign});
    // The corner radius is half the height, which makes the ends round.
    atlas.Add("suit_I", Sign(Shape::Box({-0.35f, -0.07f, 0.7f, 0.14f}, 0.07f), Slate));
}

} // namespace qv::art
