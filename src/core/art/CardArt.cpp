/*
 * Draws the playing cards and their backs as vector pictures and files them in atlases by name. A
 * card is a Drawing, a size with a painting function: Face lays a blank, the figure for the rank
 * and then the corner index, while Back builds the patterned reverse from a single colour. Later
 * fills cover earlier ones, so the order of the calls is part of the picture. Coordinates have y
 * pointing up.
 */
#include "core/art/Artists.h"
#include "core/art/Palette.h"
#include "core/art/SuitArt.h"

namespace qv::art {

using namespace platform;

namespace {

// Also the robe colour of court figures whose suit is not red, so a change here recolours them
// too.
constexpr auto StandardBackColor = Color::FromRgb(0x24488f);
constexpr std::string_view StandardBack = "card_back_standard";
constexpr std::string_view Ranks[] = {"9", "10", "J", "Q", "K", "A"};

// The clear margin is what smooths the edge of a turned card.
Rect Sheet(const Painter& painter) {
    return painter.Bounds().Inset(1);
}

void DrawBlank(Painter& painter) {
    painter.Fill(Shape::Box(Sheet(painter), CardCornerRadius), Color::FromRgb(0xa9a69c));
    // Inset and corner radius shrink by the same 1.2, which keeps the grey edge equally wide round
    // the corners.
    painter.Fill(Shape::Box(Sheet(painter).Inset(1.2f), CardCornerRadius - 1.2f),
                 Brush::Linear({}, Darker(Paper, 0.04f), CardSize, Paper));
}

void DrawBothWaysUp(Painter& painter, const std::function<void()>& draw) {
    draw();
    painter.UpsideDown(draw);
}

void DrawIndex(Painter& painter, std::string_view rank, const SuitArt& suit) {
    painter.Write(rank, {27, 236}, {.Size = 38, .Ink = suit.Tint, .Font = "Serif Bold", .MaxWidth = 42});
    painter.Fill(suit.Symbol.Placed({27, 199}, 23), suit.Tint);
}

void DrawPips(Painter& painter, const SuitArt& suit, bool ten) {
    const auto pip = [&](Vector2 offset) {
        painter.Fill(suit.Symbol.Placed(painter.Center() + offset, 30), suit.Tint);
    };
    // Turning the card doubles what is drawn here: four pips give eight, and the centre one makes
    // 9; five give 10 with no centre pip. The ten's extra pip at 48 sits midway between the rows
    // at 24 and 72.
    DrawBothWaysUp(painter, [&] {
        for (const Vector2 offset : {Vector2{-25, 72}, {25, 72}, {-25, 24}, {25, 24}})
            pip(offset);
        if (ten)
            pip({0, 48});
    });
    if (!ten)
        pip({});
}

void DrawAce(Painter& painter, const SuitArt& suit) {
    painter.Fill(Shape::Ring(painter.Center(), 60, 1.5f), Gold);
    painter.Fill(suit.Symbol.Placed(painter.Center(), 82), suit.Tint);
}

// Court figures are busts that stand on the origin.
Color RobeOf(const SuitArt& suit) {
    return suit.Tint == Red ? Red : StandardBackColor;
}

void DrawBust(Painter& painter, std::string_view rank, const SuitArt& suit) {
    // Shapes are given about the origin and moved to the card's centre, so a bust fills the upper
    // half and its turned copy the lower.
    const auto fill = [&](const Shape& shape, Color color) { painter.Fill(shape.Placed(painter.Center()), color); };
    const auto pair = [&](Vector2 at, Vector2 radii) {
        return Shape::Ellipse(at, radii) + Shape::Ellipse({-at.x, at.y}, radii);
    };
    const Color hair = Color::FromRgb(rank == "K" ? 0x9aa0ab : rank == "Q" ? 0x8a4a22 : 0x4a3226);
    const Color skin = Color::FromRgb(0xf7d7b5);

    // Hair goes down first, then robe, collar, neck and face over it; beard, crown or hat follow.
    fill(rank == "Q" ? Shape::Box({-23, 26, 46, 52}, 19) : Shape::Box({-20, 44, 40, 32}, 11), hair);
    fill(Path({42, 0}).CurveTo({42, 26}, {30, 35}, {8, 38}).Mirror(), RobeOf(suit));
    fill(Path({0, 21}).LineTo({19, 35}).LineTo({8, 39}).Mirror(), Gold);
    fill(Path({0, 29}).LineTo({7, 37}).LineTo({6, 46}).Mirror(), Darker(skin, 0.08f));
    fill(Shape::Ellipse({0, 57}, {15, 18}), skin);
    fill(suit.Symbol.Placed({-24, 15}, 15) + suit.Symbol.Placed({24, 15}, 15), Paper);
    fill(pair({6, 59}, {1.7f, 2}), Ink);
    if (rank == "K") {
        fill(Path({0, 30}).CurveTo({10, 33}, {16, 43}, {15, 55}).CurveTo({12, 47}, {6, 53}, {0, 52}).Mirror(), hair);
        fill(Path({17, 68}).LineTo({22, 91}).LineTo({10, 80}).LineTo({0, 95}).Mirror(), Gold);
        fill(Shape::Circle({0, 76}, 3), Red);
    } else if (rank == "Q") {
        fill(Path({14, 69}).LineTo({19, 83}).LineTo({7, 78}).LineTo({0, 87}).Mirror(), Gold);
        fill(pair({19, 85}, {2.5f, 2.5f}) + Shape::Circle({0, 89}, 3), RobeOf(suit));
    } else {
        fill(Shape::Ellipse({}, {4.5f, 14}).Placed({17, 85}, 1, -40), Gold);
        fill(Shape::Ellipse({}, {23, 9}).Placed({-1, 76}, 1, 8), RobeOf(suit));
    }
    // Comes last, so that the king's beard does not hide the mouth.
    fill(Shape::Ellipse({0, 47}, {3.6f, 1.4f}), Darker(Red, 0.15f));
}

void DrawCourt(Painter& painter, std::string_view rank, const SuitArt& suit) {
    const Rect panel{47, 28, CardSize.x - 94, CardSize.y - 56};
    painter.Fill(Shape::Box(panel, 8), Lighter(Gold, 0.85f));
    DrawBothWaysUp(painter, [&] { DrawBust(painter, rank, suit); });
    // Drawn after the busts: the bar, 4 units high and centred on the panel, covers the seam where
    // the two meet.
    painter.Fill(Shape::Frame(panel, 8, 1.5f) + Shape::Box({panel.x, panel.Center().y - 2, panel.width, 4}), Gold);
}

Drawing Face(std::string_view rank, const SuitArt& suit) {
    // Captures by copy, since the painting runs after Face has returned. The copied rank is only a
    // view, but it points into the literals of Ranks, which last for the whole run.
    return {CardSize, [=](Painter& painter) {
                DrawBlank(painter);
                if (rank == "A")
                    DrawAce(painter, suit);
                else if (rank == "9" || rank == "10")
                    DrawPips(painter, suit, rank == "10");
                else
                    DrawCourt(painter, rank, suit);
                DrawBothWaysUp(painter, [&] { DrawIndex(painter, rank, suit); });
            }};
}

Shape Lattice(Vector2 center) {
    constexpr float Pitch = 13;
    constexpr float Reach = 13 * Pitch;
    Shape bars;
    // Bars 1.4 wide stand at every 13 units from -169 to 169, 27 in all; two copies turned by 35
    // and -35 cross into diamonds.
    for (float x = -Reach; x <= Reach; x += Pitch)
        bars = bars + Shape::Polygon({{x - 0.7f, -Reach}, {x + 0.7f, -Reach}, {x + 0.7f, Reach}, {x - 0.7f, Reach}});
    return bars.Placed(center, 1, 35) + bars.Placed(center, 1, -35);
}

Drawing Back(Color color) {
    return {CardSize, [color](Painter& painter) {
                const Vector2 center = painter.Center();
                const Rect field = Sheet(painter).Inset(9);
                DrawBlank(painter);
                painter.Fill(Shape::Box(field, 7), Brush::Radial(center, {120, 170}, color, Darker(color, 0.35f)));
                painter.Inside(Shape::Box(field.Inset(7), 3),
                               [&] { painter.Fill(Lattice(center), Paper.WithAlpha(0.22f)); });
                // A disc over the lattice gives the star a plain ground.
                painter.Fill(Shape::Circle(center, 38), Darker(color, 0.3f));
                painter.Fill(Shape::Frame(field.Inset(6), 4, 1.5f) + Shape::Ring(center, 39, 2) +
                                 Shape::Star(center, 30, 12, 8),
                             Gold);
                painter.Fill(Shape::Circle(center, 5), Darker(color, 0.3f));
            }};
}

} // namespace

void AddDeck(SpriteAtlas& atlas) {
    for (const SuitArt& suit : SuitArt::All())
        for (const std::string_view rank : Ranks)
            atlas.Add("rank_" + std::string(rank) + " " + suit.Name, Face(rank, suit));
    // The card seen from behind, with the same picture as card_back_standard.
    atlas.Add("rank_I suit_I", Back(StandardBackColor));
}

void AddCardBacks(SpriteAtlas& atlas) {
    atlas.Add(std::string(StandardBack), Back(StandardBackColor));
    atlas.Add("card_back_red", Back(Color::FromRgb(0xb3342e)));
    atlas.Add("card_back_forest", Back(Color::FromRgb(0x2f6e3c)));
    // For names under this prefix the colour of the back is worked out from the name itself.
    atlas.AddFamily("card_back_", [](std::string_view name) { return Back(ColorOfName(name)); });
}

} // namespace qv::art
