/*
 * Draws the emblems of the game: currencies, score marks and digits, place medals, boosters,
 * packs, avatar frames, deck previews and achievements. Shapes are given in the painter's units
 * with y growing upwards, and later fills cover earlier ones. The Add functions store drawings
 * under fixed names, or register a family whose callback builds a drawing from the name it is
 * given. A lambda stored in a Drawing runs after the function that made it has returned, so it
 * captures its colours and numbers by value.
 */
#include "core/art/Artists.h"
#include "core/art/Palette.h"

namespace qv::art {

using namespace platform;

namespace {

constexpr Vector2 IconSize{64, 64};

// The currencies at `k` times the icon size, about the painter's centre.
void DrawCoin(Painter& painter, float k) {
    // Taking the centre from the painter lets the same code serve canvases of other sizes. At k =
    // 1 the radius of 30 leaves a margin of 2 on a 64 unit icon.
    const Vector2 center = painter.Center();
    painter.Fill(Shape::Circle(center, 30 * k), Sheen(painter, Gold));
    painter.Fill(Shape::Circle(center, 23 * k), Darker(Gold, 0.2f));
    painter.Fill(Shape::Star(center, 17 * k, 7.5f * k), Lighter(Gold, 0.55f));
}

void DrawChip(Painter& painter, float k) {
    const Vector2 center = painter.Center();
    const Shape chip = Shape::Circle(center, 30 * k);
    painter.Fill(chip, Sheen(painter, Red));
    painter.Inside(chip, [&] {
        // Six marks, 60 degrees apart. Each is described at the top of a chip around the origin,
        // from 22 to 32, then turned into place; the part beyond the rim at 30 is cut off by the
        // clip.
        for (float angle = 0; angle < 360; angle += 60)
            painter.Fill(Shape::Box({-5.5f, 22, 11, 10}).Placed(center, k, angle), Paper);
    });
    painter.Fill(Shape::Ring(center, 17 * k, 2.5f * k), Paper);
}

void DrawGem(Painter& painter, float k) {
    constexpr auto Stone = Color::FromRgb(0x3fb6f0);
    // Facets are given around the origin as right halves that Mirror completes, then scaled and
    // moved to the centre.
    const auto facet = [&](const Shape& shape, Color color) { painter.Fill(shape.Placed(painter.Center(), k), color); };
    // The whole outline comes first in the darkest tone. The crown, the middle of the lower part
    // and the bright top facet then cover parts of it, so the order matters.
    facet(Path({0, -28}).LineTo({30, 8}).LineTo({17, 24}).Mirror(), Darker(Stone, 0.2f));
    facet(Path({30, 8}).LineTo({17, 24}).Mirror(), Lighter(Stone, 0.3f));
    facet(Path({0, -28}).LineTo({13, 8}).Mirror(), Stone);
    facet(Path({13, 8}).LineTo({0, 24}).Mirror(), Lighter(Stone, 0.7f));
}

// A currency icon, and its large "original" form, which screens show at about a fifth of its size.
void AddCurrencyIcon(SpriteAtlas& atlas, const std::string& name, void (*draw)(Painter&, float)) {
    // The same factor scales both the canvas and the drawing, which keeps the proportions: 188 /
    // 64 = 2.9375, so a coin's radius of 30 becomes about 88 on a canvas 188 wide.
    constexpr float Large = 188.0f / 64;
    atlas.Add(name, {IconSize, [draw](Painter& painter) { draw(painter, 1); }});
    atlas.Add(name + " original", {IconSize * Large, [draw](Painter& painter) { draw(painter, Large); }});
}

void DrawBarrel(Painter& painter) {
    const Shape barrel =
        Shape(Path({17, -28}).CurveTo({28, -12}, {28, 12}, {17, 28}).Mirror()).Placed(painter.Center());
    painter.Fill(barrel, Sheen(painter, Color::FromRgb(0xb5763a)));
    // The clip lets the seams and hoops be plain boxes across the whole icon. They use canvas
    // coordinates, unlike the outline, so this drawing needs a 64 by 64 canvas to line up.
    painter.Inside(barrel, [&] {
        painter.Fill(Shape::Box({23, 0, 1.5f, 64}) + Shape::Box({39.5f, 0, 1.5f, 64}), Ink.WithAlpha(0.3f));
        painter.Fill(Shape::Box({0, 14, 64, 5}) + Shape::Box({0, 45, 64, 5}), Color::FromRgb(0x4b4038));
    });
}

void DrawBarrelFall(Painter& painter) {
    DrawBarrel(painter);
    painter.Fill(Shape::Line({{9, 9}, {55, 55}}, 7) + Shape::Line({{9, 55}, {55, 9}}, 7), Red);
}

Drawing Bolt(Color color) {
    return {IconSize, [color](Painter& painter) {
                // The head starts at y = 14 and the shank ends at 15; the overlap of one unit
                // joins them without a gap.
                const Shape head = Path({15, 14}).LineTo({19, 21}).LineTo({15, 28}).Mirror();
                const Shape shank = Path({4, -29}).LineTo({8, -24}).LineTo({8, 15}).Mirror();
                painter.Fill((head + shank).Placed(painter.Center()), Sheen(painter, color));
                // Four threads, at y = 10, 18, 26 and 34, in canvas coordinates. The shank covers
                // x from 24 to 40, so they stick out by 2 on both sides.
                for (float y = 10; y < 38; y += 8)
                    painter.Fill(Shape::Line({{22, y}, {42, y + 4}}, 3), Darker(color, 0.35f));
            }};
}

Drawing SurrenderFlag(Color color) {
    return {IconSize, [color](Painter& painter) {
                // The lower edge is the upper curve moved down by 26 and traced backwards, so the
                // cloth has the same height all along its wave.
                const Path cloth = Path({15, 57})
                                       .CurveTo({30, 64}, {40, 48}, {56, 55})
                                       .LineTo({56, 29})
                                       .CurveTo({40, 22}, {30, 38}, {15, 31});
                painter.Fill(cloth, Sheen(painter, color));
                // The pole is 5 thick around x = 13 and reaches 15.5, so painting it last hides
                // the cloth's left edge at 15.
                painter.Fill(Shape::Line({{13, 6}, {13, 58}}, 5), Darker(color, 0.35f));
            }};
}

// The digits of the table-style score list come in two inks: variant 0 dark, variant 1 gold.
constexpr Vector2 DigitSize{16, 24};

Drawing Digit(char digit, Color ink) {
    return {DigitSize, [digit, ink](Painter& painter) {
                painter.Write(std::string(1, digit), painter.Center(), {.Size = 24, .Ink = ink, .Font = "Bold"});
            }};
}

Drawing DecimalComma(Color ink) {
    return {{6, 10}, [ink](Painter& painter) {
                painter.Fill(Shape::Circle({3, 7}, 2.8f) + Shape::Line({{4.5f, 7}, {2, 1}}, 2), ink);
            }};
}

Drawing Minus(Color ink) {
    // The canvas is as tall as a digit's, and the bar sits near its middle, at 10.5 to 14 of 24.
    return {{12, 24}, [ink](Painter& painter) { painter.Fill(Shape::Box({0, 10.5f, 12, 3.5f}, 1), ink); }};
}

// The place must be from 1 to 3, because it indexes the medals directly. The colour is copied into
// the lambda at once, as the lookup happens in the capture.
Drawing PlaceMark(int place) {
    constexpr Color medals[] = {Gold, Slate, Color::FromRgb(0xb87333)};
    return {{56, 56}, [place, medal = medals[place - 1]](Painter& painter) {
                painter.Fill(Shape::Circle(painter.Center(), 27), Sheen(painter, medal));
                painter.Fill(Shape::Ring(painter.Center(), 22, 2), Lighter(medal, 0.5f));
                painter.Write(std::to_string(place), painter.Center(), {.Size = 30, .Ink = Paper, .Font = "Bold"});
            }};
}

void DrawEmptyBooster(Painter& painter) {
    painter.Fill(Shape::Circle(painter.Center(), 30), Sheen(painter, Darker(Slate, 0.2f)));
    // This bolt has the same points as the one in AddBoosters, so a change to one should go to
    // both. The outline maps onto itself under a half turn about (32, 32), which centres it on the
    // disc.
    painter.Fill(Shape::Polygon({{37, 54}, {19, 28}, {30, 28}, {27, 10}, {45, 36}, {34, 36}}), Paper);
}

} // namespace

void AddCurrency(SpriteAtlas& atlas) {
    AddCurrencyIcon(atlas, "coins", DrawCoin);
    AddCurrencyIcon(atlas, "chips", DrawChip);
    AddCurrencyIcon(atlas, "gems", DrawGem);
}

// Slate marks the ordinary bolt and surrender, red the third one of either.
void AddScoreMarks(SpriteAtlas& atlas) {
    atlas.Add("barrel", {IconSize, DrawBarrel});
    atlas.Add("barrel fall", {IconSize, DrawBarrelFall});
    atlas.Add("bolt", Bolt(Slate));
    atlas.Add("third bolt", Bolt(Red));
    atlas.Add("surrender bolt", SurrenderFlag(Slate));
    atlas.Add("third surrender bolt", SurrenderFlag(Red));
}

void AddScoreDigits(SpriteAtlas& atlas) {
    for (int variant = 0; variant < 2; ++variant) {
        // The suffix goes after the whole name, giving "p_0" and "p_0 gold". The place marks below
        // have no second ink and stay outside this loop.
        const std::string suffix = variant == 0 ? "" : " gold";
        const Color ink = variant == 0 ? Ink : Darker(Gold, 0.1f);
        for (char digit = '0'; digit <= '9'; ++digit)
            atlas.Add("p_" + std::string(1, digit) + suffix, Digit(digit, ink));
        atlas.Add("p_zpt" + suffix, DecimalComma(ink));
        atlas.Add("minus" + suffix, Minus(ink));
    }
    for (int place = 1; place <= 3; ++place)
        atlas.Add("place " + std::to_string(place), PlaceMark(place));
}

void AddBoosters(SpriteAtlas& atlas) {
    atlas.Add("booster_none", {IconSize, DrawEmptyBooster});
    // Any other codename: the bolt on a disc of the name's colour, so that two boosters never look alike.
    atlas.AddFamily("", [](std::string_view name) -> Drawing {
        // The colour is worked out now and stored, because `name` is a view whose text may be gone
        // when the picture is painted.
        return {IconSize, [color = ColorOfName(name)](Painter& painter) {
                    painter.Fill(Shape::Circle(painter.Center(), 30), Sheen(painter, color));
                    painter.Fill(Shape::Ring(painter.Center(), 26, 2), Lighter(color, 0.5f));
                    painter.Fill(Shape::Polygon({{37, 54}, {19, 28}, {30, 28}, {27, 10}, {45, 36}, {34, 36}}), Paper);
                }};
    });
}

void AddCurrencyPacks(SpriteAtlas& atlas) {
    // Any codename: a gem when the name begins with "gems", else a chip, on a plate of the name's colour.
    atlas.AddFamily("", [](std::string_view name) -> Drawing {
        constexpr Vector2 PackSize{128, 128};
        // The word must stand at the start: "gems_big" gives a gem, "big_gems" a chip.
        return {PackSize, [gems = name.starts_with("gems"), color = ColorOfName(name)](Painter& painter) {
                    painter.Fill(Shape::Box({6, 6, 116, 116}, 18), Sheen(painter, Darker(color, 0.3f)));
                    // At 1.6 the chip's radius is 48, so it is 96 across on a plate of 116.
                    gems ? DrawGem(painter, 1.6f) : DrawChip(painter, 1.6f);
                }};
    });
}

void AddAvatarFrames(SpriteAtlas& atlas) {
    // Any codename: a double ring of the metal or wood that its name tells, else of the name's colour.
    atlas.AddFamily("", [](std::string_view name) -> Drawing {
        constexpr Vector2 FrameSize{128, 128};
        // Matches anywhere in the name, not just at the start.
        const auto has = [&](std::string_view word) { return name.find(word) != std::string_view::npos; };
        const bool wood = has("wood");
        // The first match wins, so "gold_wood" takes the gold colour, yet it still gets the grain
        // because `wood` is tested separately.
        const Color color = has("gold")     ? Gold
                            : has("silver") ? Color::FromRgb(0xb8c2cc)
                            : has("bronze") ? Color::FromRgb(0xb87333)
                            : wood          ? Color::FromRgb(0x8a5a2b)
                                            : ColorOfName(name);
        return {FrameSize, [color, wood](Painter& painter) {
                    const Vector2 c = painter.Center();
                    painter.Fill(Shape::Ring(c, 60, 14), Darker(color, 0.45f));
                    painter.Fill(Shape::Ring(c, 58, 10), Sheen(painter, color));
                    if (wood) // Its grain.
                        for (const float angle : {20.0f, 75.0f, 140.0f, 200.0f, 260.0f, 320.0f})
                            painter.Fill(Shape::Line({{0, 50}, {4, 58}}, 2).Placed(c, 1, angle), Darker(color, 0.35f));
                    else
                        painter.Fill(Shape::Ring(c, 55, 2), Lighter(color, 0.55f));
                    painter.Fill(Shape::Star(c + Vector2{0, 58}, 12, 5), Gold);
                }};
    });
}

void AddDeckPreviews(SpriteAtlas& atlas) {
    // Any codename: three fanned cards whose backs take the name's colour.
    atlas.AddFamily("", [](std::string_view name) -> Drawing {
        constexpr Vector2 PreviewSize{128, 128};
        return {PreviewSize, [color = ColorOfName(name)](Painter& painter) {
                    // Cards are painted from the first angle to the last, so each covers part of
                    // the one before.
                    for (const float angle : {-18.0f, 0.0f, 18.0f}) {
                        const Shape card = Shape::Box({-22, -32, 44, 64}, 5).Placed(painter.Center(), 1, angle);
                        painter.Fill(card, Paper);
                        // The back is 4 units smaller on every side, which leaves a paper border,
                        // and it must take the same angle as its card.
                        painter.Fill(Shape::Box({-18, -28, 36, 56}, 4).Placed(painter.Center(), 1, angle),
                                     Sheen(painter, color));
                    }
                }};
    });
}

void AddAchievements(SpriteAtlas& atlas) {
    // Any codename: a medal of the name's colour.
    atlas.AddFamily("", [](std::string_view name) -> Drawing {
        return {IconSize, [color = ColorOfName(name)](Painter& painter) {
                    const Vector2 center = painter.Center();
                    painter.Fill(Shape::Circle(center, 30), Sheen(painter, Gold));
                    // The coloured disc is 6 units smaller in radius than the gold one, and the
                    // difference shows as the medal's rim.
                    painter.Fill(Shape::Circle(center, 24), Sheen(painter, color));
                    painter.Fill(Shape::Star(center, 15, 6.5f), Paper);
                }};
    });
}

} // namespace qv::art
