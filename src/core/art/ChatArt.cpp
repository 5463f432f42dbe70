/*
 * Paints the chat's plates and icons, the smiles and the gifts, and files them by name. A smile is
 * put together from a shared face and one function each for eyes and mouth, a gift has a painting
 * function of its own, and two tables tie these to their names for AddChatPacks. Smile parts are
 * placed from the centre of the face, gifts other than the star in fixed coordinates of a 128 by
 * 128 square; in both, y points up.
 */
#include "core/art/Artists.h"
#include "core/art/Palette.h"

#include <cmath>

namespace qv::art {

using namespace platform;

namespace {

constexpr auto Row = Color::FromRgb(0x2f4a69);
constexpr auto Chosen = Color::FromRgb(0x2f9e57);
constexpr auto Favourite = Color::FromRgb(0x8a6d1f);
constexpr auto Tab = Color::FromRgb(0x1a2b3f);
constexpr float Corner = 10;

// A rounded face that stretches without bending its corners, with a light rim when `rim` is set.
Drawing Plate(Color fill, bool rim) {
    // The insets of 14 are wider than the corner radius of 10, so the corners lie in the parts
    // that keep their shape; of the 40 units only the middle 12 stretch.
    return {{40, 40},
            [=](Painter& painter) {
                painter.Fill(Shape::Box(painter.Bounds(), Corner), fill);
                if (rim)
                    painter.Fill(Shape::Frame(painter.Bounds(), Corner, 3), Lighter(fill, 0.6f));
            },
            Insets::All(14)};
}

// A faint round face: an item whose picture has not come.
void DrawPlaceholder(Painter& painter) {
    const Vector2 c = painter.Center();
    const Color faint = Slate.WithAlpha(0.45f);
    // The parts do not overlap; where they did, the see-through colour would show denser.
    painter.Fill(Shape::Ring(c, 40, 5), faint);
    painter.Fill(Shape::Circle(c + Vector2{-14, 10}, 5) + Shape::Circle(c + Vector2{14, 10}, 5), faint);
    painter.Fill(Shape::Line({c + Vector2{-16, -12}, c + Vector2{0, -18}, c + Vector2{16, -12}}, 5), faint);
}

// A clock face: the recent items.
void DrawLastUsed(Painter& painter) {
    const Vector2 c = painter.Center();
    painter.Fill(Shape::Ring(c, 26, 5), Paper);
    // One line through three points, so the hands join at the centre: the long one straight up,
    // the short one to the lower right.
    painter.Fill(Shape::Line({c + Vector2{0, 16}, c, c + Vector2{11, -7}}, 5), Paper);
}

// Smiles: a yellow face with its own eyes and mouth.
using Feature = void (*)(Painter&, Vector2 c);

// Radius 56 leaves 8 units to the edge of the square, room for the rim. Eyes and mouth are painted
// last, over the skin, and their offsets are made for this radius.
Drawing Face(Color skin, Feature eyes, Feature mouth) {
    return {{128, 128}, [=](Painter& painter) {
                const Vector2 c = painter.Center();
                painter.Fill(Shape::Circle(c, 56), Sheen(painter, skin));
                painter.Fill(Shape::Ring(c, 56, 4), Darker(skin, 0.35f));
                eyes(painter, c);
                mouth(painter, c);
            }};
}

void RoundEyes(Painter& p, Vector2 c) {
    p.Fill(Shape::Ellipse(c + Vector2{-20, 16}, {7, 11}) + Shape::Ellipse(c + Vector2{20, 16}, {7, 11}), Ink);
}
void WinkEyes(Painter& p, Vector2 c) {
    p.Fill(Shape::Ellipse(c + Vector2{-20, 16}, {7, 11}), Ink);
    // The middle point is higher than the ends, 20 against 14, so the wink arches up; in
    // ClosedEyes it is lower and the lids sag.
    p.Fill(Shape::Line({c + Vector2{10, 14}, c + Vector2{20, 20}, c + Vector2{30, 14}}, 5), Ink);
}
void ClosedEyes(Painter& p, Vector2 c) {
    p.Fill(Shape::Line({c + Vector2{-30, 18}, c + Vector2{-20, 12}, c + Vector2{-10, 18}}, 5) +
               Shape::Line({c + Vector2{10, 18}, c + Vector2{20, 12}, c + Vector2{30, 18}}, 5),
           Ink);
}
void HeartEyes(Painter& p, Vector2 c) {
    for (const float x : {-20.0f, 20.0f}) {
        const Vector2 e = c + Vector2{x, 16};
        // The triangle's top corners at 11.5 nearly meet the circles' edge at that height, 5 +
        // sqrt(49 - 9) = 11.3, so the outline runs on without a visible step.
        p.Fill(Shape::Circle(e + Vector2{-5, 3}, 7) + Shape::Circle(e + Vector2{5, 3}, 7) +
                   Shape::Polygon({e + Vector2{-11.5f, 0}, e + Vector2{11.5f, 0}, e + Vector2{0, -13}}),
               Red);
    }
}
void Shades(Painter& p, Vector2 c) {
    // The bridge runs from -8 to 8 while the lenses begin 6 from the middle, so they overlap and
    // leave no gap.
    p.Fill(Shape::Box({c.x - 40, c.y + 6, 34, 20}, 7) + Shape::Box({c.x + 6, c.y + 6, 34, 20}, 7) +
               Shape::Line({c + Vector2{-8, 20}, c + Vector2{8, 20}}, 4),
           Ink);
}
void AngryEyes(Painter& p, Vector2 c) {
    RoundEyes(p, c);
    p.Fill(Shape::Line({c + Vector2{-32, 36}, c + Vector2{-10, 28}}, 5) +
               Shape::Line({c + Vector2{32, 36}, c + Vector2{10, 28}}, 5),
           Ink);
}

void Smile(Painter& p, Vector2 c) {
    // The curve bottoms out at (2 * -12 + 6 * -36) / 8 = -30, short of its control points at -36.
    p.Fill(Path(c + Vector2{-28, -12}).CurveTo(c + Vector2{-16, -36}, c + Vector2{16, -36}, c + Vector2{28, -12}), Ink);
}
void Frown(Painter& p, Vector2 c) {
    p.Fill(Shape::Line({c + Vector2{-22, -32}, c + Vector2{0, -22}, c + Vector2{22, -32}}, 6), Ink);
}
void Open(Painter& p, Vector2 c) {
    p.Fill(Shape::Ellipse(c + Vector2{0, -24}, {12, 15}), Ink);
}
void Grin(Painter& p, Vector2 c) {
    const Shape mouth =
        Path(c + Vector2{-32, -8}).CurveTo(c + Vector2{-20, -44}, c + Vector2{20, -44}, c + Vector2{32, -8});
    p.Fill(mouth, Ink);
    // The tongue reaches down to -43 but the mouth only to -35, so it is clipped to the mouth.
    p.Inside(mouth, [&] { p.Fill(Shape::Ellipse(c + Vector2{0, -34}, {16, 9}), Red); });
}
void Flat(Painter& p, Vector2 c) {
    p.Fill(Shape::Line({c + Vector2{-18, -24}, c + Vector2{18, -24}}, 6), Ink);
}

constexpr auto Yellow = Color::FromRgb(0xf7c948);

struct NamedFace {
    const char* Name;
    Color Skin;
    Feature Eyes;
    Feature Mouth;
};

// A row is all that a new smile needs; the name becomes its key in the smiles atlas.
const NamedFace Faces[] = {
    {"smile_happy", Yellow, RoundEyes, Smile},
    {"smile_wink", Yellow, WinkEyes, Smile},
    {"smile_laugh", Yellow, ClosedEyes, Grin},
    {"smile_love", Yellow, HeartEyes, Smile},
    {"smile_cool", Yellow, Shades, Smile},
    {"smile_wow", Yellow, RoundEyes, Open},
    {"smile_sad", Color::FromRgb(0x9cc3e6), RoundEyes, Frown},
    {"smile_angry", Color::FromRgb(0xe8664a), AngryEyes, Frown},
    {"smile_sleepy", Color::FromRgb(0xc9b8e8), ClosedEyes, Flat},
    {"smile_meh", Yellow, RoundEyes, Flat},
};

// Gifts.
void DrawRose(Painter& p) {
    p.Fill(Shape::Line({{64, 12}, {62, 60}}, 6), Color::FromRgb(0x3e8e41));
    p.Fill(Shape::Ellipse({46, 40}, {16, 7}), Color::FromRgb(0x4caf50));
    const Vector2 c{64, 82};
    // Painted after the stem, whose top at 60 ends inside the flower, which starts at 52.
    p.Fill(Shape::Circle(c, 30), Sheen(p, Red));
    p.Fill(Shape::Ring(c, 18, 4) + Shape::Ring(c, 8, 4), Darker(Red, 0.35f));
}
void DrawHeart(Painter& p) {
    // Built like the heart eyes: at y 70 the left circle's edge is at 44 - sqrt(676 - 64) = 19.3,
    // close to the triangle's corner at 19.5.
    const Shape heart = Shape::Circle({44, 78}, 26) + Shape::Circle({84, 78}, 26) +
                        Shape::Polygon({{19.5f, 70}, {108.5f, 70}, {64, 16}});
    p.Fill(heart, Sheen(p, Color::FromRgb(0xe53958)));
    p.Fill(Shape::Ellipse({40, 86}, {9, 6}), Paper.WithAlpha(0.6f));
}
void DrawCake(Painter& p) {
    // The parts stack upwards: 16 to 60, 60 to 88, the candle to 110, and the flame from 108, so
    // it overlaps the candle by 2.
    p.Fill(Shape::Box({18, 16, 92, 44}, 8), Sheen(p, Color::FromRgb(0xc98b5a)));
    p.Fill(Shape::Box({26, 60, 76, 28}, 8), Sheen(p, Color::FromRgb(0xf4b6c8)));
    p.Fill(Shape::Box({60, 88, 8, 22}, 2), Paper);
    p.Fill(Shape::Ellipse({64, 116}, {5, 8}), Gold);
}
void DrawCup(Painter& p) {
    const Shape cup = Path({28, 110})
                          .LineTo({100, 110})
                          .CurveTo({100, 70}, {84, 54}, {64, 52})
                          .CurveTo({44, 54}, {28, 70}, {28, 110});
    // The stem reaches 54, two units into the bowl, whose lowest point is 52, so the two join
    // without a gap.
    p.Fill(cup + Shape::Box({58, 30, 12, 24}) + Shape::Box({38, 14, 52, 16}, 4), Sheen(p, Gold));
    p.Fill(Shape::Ring({24, 90}, 14, 5) + Shape::Ring({104, 90}, 14, 5), Darker(Gold, 0.2f));
}
void DrawStar(Painter& p) {
    p.Fill(Shape::Star(p.Center(), 56, 24), Sheen(p, Gold));
}
void DrawCrown(Painter& p) {
    p.Fill(Shape::Polygon({{16, 30}, {112, 30}, {118, 96}, {88, 66}, {64, 104}, {40, 66}, {10, 96}}), Sheen(p, Gold));
    p.Fill(Shape::Circle({64, 50}, 8), Red);
    p.Fill(Shape::Circle({36, 48}, 6) + Shape::Circle({92, 48}, 6), Color::FromRgb(0x3fb6f0));
}
void DrawBox(Painter& p) {
    constexpr auto Wrap = Color::FromRgb(0x5b6ee1);
    p.Fill(Shape::Box({18, 14, 92, 72}, 6), Sheen(p, Wrap));
    p.Fill(Shape::Box({12, 80, 104, 22}, 5), Lighter(Wrap, 0.2f));
    // Painted after box and lid, so the ribbon crosses both, from 14 to the lid's top at 102.
    p.Fill(Shape::Box({56, 14, 16, 88}), Gold);
    p.Fill(Shape::Ellipse({48, 110}, {16, 9}) + Shape::Ellipse({80, 110}, {16, 9}), Gold);
}
void DrawDiamond(Painter& p) {
    constexpr auto Stone = Color::FromRgb(0x3fb6f0);
    p.Fill(Shape::Polygon({{64, 12}, {118, 76}, {96, 104}, {32, 104}, {10, 76}}), Sheen(p, Stone));
    // The same outline from its widest line at 76 upwards, painted lighter over the whole stone.
    p.Fill(Shape::Polygon({{10, 76}, {118, 76}, {96, 104}, {32, 104}}), Lighter(Stone, 0.4f));
}
void DrawClover(Painter& p) {
    constexpr auto Leaf = Color::FromRgb(0x43a047);
    p.Fill(Shape::Line({{64, 60}, {80, 10}}, 6), Darker(Leaf, 0.3f));
    // The leaves lie 26 from a common middle at 64, 70; the lowest one hides the top of the stem.
    for (const Vector2 at : {Vector2{64, 96}, Vector2{38, 70}, Vector2{90, 70}, Vector2{64, 44}})
        p.Fill(Shape::Circle(at, 22), Sheen(p, Leaf));
}
void DrawBalloon(Painter& p) {
    p.Fill(Shape::Line({{64, 34}, {58, 8}}, 3), Slate);
    p.Fill(Shape::Ellipse({64, 78}, {38, 46}), Sheen(p, Color::FromRgb(0xff8a3d)));
    p.Fill(Shape::Ellipse({50, 96}, {8, 12}), Paper.WithAlpha(0.5f));
}

struct NamedGift {
    const char* Name;
    void (*Draw)(Painter&);
};

const NamedGift Gifts[] = {
    {"gift_rose", DrawRose},     {"gift_heart", DrawHeart},     {"gift_cake", DrawCake}, {"gift_cup", DrawCup},
    {"gift_star", DrawStar},     {"gift_crown", DrawCrown},     {"gift_box", DrawBox},   {"gift_diamond", DrawDiamond},
    {"gift_clover", DrawClover}, {"gift_balloon", DrawBalloon},
};

} // namespace

// A rim marks the plates for what is selected or active; the others go without.
void AddChat(SpriteAtlas& atlas) {
    atlas.Add("chat row", Plate(Row, false));
    atlas.Add("chat row favourite", Plate(Favourite, false));
    atlas.Add("chat row selected", Plate(Chosen, true));
    atlas.Add("chat tab", Plate(Tab, false));
    atlas.Add("chat tab active", Plate(Lighter(Row, 0.15f), true));
    atlas.Add("chat cell", Plate(Row, false));
    atlas.Add("chat cell favourite", Plate(Favourite, false));
    atlas.Add("chat cell selected", Plate(Chosen, true));
    atlas.Add("chat placeholder", {{128, 128}, DrawPlaceholder});
    atlas.Add("chat last used", {{64, 64}, DrawLastUsed});
}

void AddChatPacks(SpriteAtlas& smiles, SpriteAtlas& gifts) {
    for (const NamedFace& face : Faces)
        smiles.Add(face.Name, Face(face.Skin, face.Eyes, face.Mouth));
    // The size has to stay 128 by 128, since the gift painters use fixed coordinates.
    for (const NamedGift& gift : Gifts)
        gifts.Add(gift.Name, {{128, 128}, gift.Draw});
}

} // namespace qv::art
