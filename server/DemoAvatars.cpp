/*
 * Paints cartoon faces from a table of looks and gives them as PNG bytes. Picture picks a look by
 * index, Draw lays its shapes on a fresh canvas from back to front, and the finished canvas is
 * encoded. Nothing is kept between calls and no chance is involved, so an index yields the same
 * picture each time.
 */
#include "server/DemoAvatars.h"

#include "platform/graphics/ImageCodec.h"
#include "platform/raster/Painter.h"
#include "platform/raster/Shape.h"

namespace qv::server {

using namespace platform;

namespace {

// Must stand above Looks: entries that give no eye colour copy Ink while the table is initialised,
// and objects of one file are initialised from top to bottom.
const Color Ink = Color::FromRgb(0x2B1D14);
const Color White = Color::FromRgb(0xFFFFFF);

// Darker by the factor, as opaque as before.
Color Shade(Color color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

struct Look {
    Color Backdrop;
    Color Shirt;
    Color Skin;
    Color Hair;
    enum class Cut { Long, Short, Bob, Parted };
    Cut Style;
    bool Beard = false;
    bool Moustache = false;
    bool Glasses = false;
    Color Eyes = Ink;
};

// The order is that of the seeded users, as Picture finds a look by its position alone. A new look
// needs a larger Count, and the faces of users past the table may then change too, since they go
// by the remainder.
const Look Looks[DemoAvatars::Count] = {
    // Anna: long auburn hair, green eyes.
    {Color::FromRgb(0xE8736C), Color::FromRgb(0x3E7CB1), Color::FromRgb(0xF6D2B8), Color::FromRgb(0x9C3D1E),
     Look::Cut::Long, false, false, false, Color::FromRgb(0x2F7D4A)},
    // Boris: short brown hair and a beard.
    {Color::FromRgb(0x4F81BD), Color::FromRgb(0x6B4E2E), Color::FromRgb(0xE9B994), Color::FromRgb(0x4A2E1A),
     Look::Cut::Short, true, false, false},
    // Vera: a blonde bob and glasses.
    {Color::FromRgb(0x7DB65A), Color::FromRgb(0xB0466E), Color::FromRgb(0xF9DCC4), Color::FromRgb(0xE4BE5A),
     Look::Cut::Bob, false, false, true},
    // Dmitri: parted black hair and a moustache.
    {Color::FromRgb(0x8064A2), Color::FromRgb(0xE08E2B), Color::FromRgb(0xD9A47C), Color::FromRgb(0x1C1C24),
     Look::Cut::Parted, false, true, false},
};

constexpr Vector2 HeadCenter{64, 70};
constexpr Vector2 HeadRadii{29, 35};

// Later fills cover earlier ones, so the order of the calls matters. y grows upwards: the brows
// lie near 83, the lips near 50.
void Draw(Painter& p, const Look& look) {
    p.Fill(Shape::Box({0, 0, DemoAvatars::Side, DemoAvatars::Side}),
           Brush::Radial({64, 80}, {90, 90}, look.Backdrop, Shade(look.Backdrop, 0.8f)));
    const Shape head = Shape::Ellipse(HeadCenter, HeadRadii);
    // Hair that falls behind the head and the shoulders.
    if (look.Style == Look::Cut::Long)
        p.Fill(Shape::Box({28, 20, 72, 74}, 30), look.Hair);
    if (look.Style == Look::Cut::Bob)
        p.Fill(Shape::Box({30, 40, 68, 60}, 22), look.Hair);
    // Shoulders and neck.
    p.Fill(Shape::Ellipse({64, 2}, {52, 30}), look.Shirt);
    p.Fill(Shape::Box({54, 22, 20, 18}, 4), Shade(look.Skin, 0.92f));
    // The hair's crown, a little larger than the head, then the head and its ears.
    p.Fill(Shape::Ellipse(HeadCenter + Vector2{0, 5}, HeadRadii + Vector2{3, 3}), look.Hair);
    p.Fill(Shape::Ellipse({35, 70}, {5, 8}) + Shape::Ellipse({93, 70}, {5, 8}), Shade(look.Skin, 0.95f));
    // The crown spans y 37 to 113 and the head 35 to 105, so 8 pixels of hair stay visible on top
    // and none below the chin.
    p.Fill(head, look.Skin);
    // The fringe, inside the head's outline.
    p.Inside(head, [&] {
        switch (look.Style) {
        case Look::Cut::Long:
            p.Fill(Shape::Polygon({{30, 84}, {64, 96}, {98, 84}, {98, 110}, {30, 110}}), look.Hair);
            break;
        case Look::Cut::Short:
            p.Fill(Shape::Box({30, 92, 68, 20}), look.Hair);
            break;
        case Look::Cut::Bob:
            p.Fill(Shape::Box({30, 86, 68, 24}), look.Hair);
            break;
        case Look::Cut::Parted:
            p.Fill(Shape::Polygon({{30, 88}, {54, 98}, {98, 90}, {98, 110}, {30, 110}}), look.Hair);
            break;
        }
        // The beard covers the mouth's place, so it has to come before the lips.
        if (look.Beard)
            p.Fill(Shape::Polygon({{30, 66}, {44, 58}, {84, 58}, {98, 66}, {98, 30}, {30, 30}}), look.Hair);
    });
    // Eyes and brows.
    for (const float x : {52.0f, 76.0f}) {
        p.Fill(Shape::Ellipse({x, 74}, {6, 4.5f}), White);
        p.Fill(Shape::Circle({x, 74}, 3), look.Eyes);
        p.Fill(Shape::Circle({x, 74}, 1.4f), Ink);
        p.Fill(Shape::Line({{x - 6, 83}, {x + 6, 84}}, 2.4f), Shade(look.Hair, 0.8f));
    }
    if (look.Glasses) {
        p.Fill(Shape::Ring({52, 74}, 9, 2) + Shape::Ring({76, 74}, 9, 2), Ink);
        // The bridge joins the rings where they face each other: 52 + 9 = 61 and 76 - 9 = 67.
        p.Fill(Shape::Line({{61, 75}, {67, 75}}, 2), Ink);
    }
    // Nose and mouth.
    p.Fill(Shape::Line({{64, 72}, {61, 63}, {65, 62}}, 2), Shade(look.Skin, 0.75f));
    if (look.Moustache)
        p.Fill(Shape::Polygon({{52, 54}, {58, 59}, {64, 57}, {70, 59}, {76, 54}, {64, 55}}), look.Hair);
    const Color lips = look.Beard ? Shade(look.Skin, 0.85f) : Color::FromRgb(0xC0504D);
    p.Fill(Shape::Line({{54, 53}, {59, 49}, {69, 49}, {74, 53}}, 3), lips);
}

} // namespace

Bytes DemoAvatars::Picture(std::size_t index) {
    Painter painter({Side, Side});
    Draw(painter, Looks[index % Count]);
    return EncodePng(painter.ToTexture("avatar"));
}

} // namespace qv::server
