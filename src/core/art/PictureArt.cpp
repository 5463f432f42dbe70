#include "core/art/Artists.h"
#include "core/art/GameArt.h"
#include "core/art/Palette.h"

#include <algorithm>
#include <cmath>

namespace qv::art {

using namespace platform;

namespace {

constexpr Vector2 AvatarSize{128, 128};
constexpr float ShadowSpread = 15;

struct Outcome {
    const char* Language;
    const char* Victory;
    const char* Defeat;
};

constexpr Outcome Outcomes[] = {{"Russian", "ПОБЕДА", "ПОРАЖЕНИЕ"},
                                {"English", "VICTORY", "DEFEAT"},
                                {"Georgian", "გამარჯვება", "დამარცხება"},
                                {"None", "VICTORY", "DEFEAT"}};

void DrawCardShadow(Painter& painter) {
    painter.Fill(Shape::Box(painter.Bounds().Inset(ShadowSpread), CardCornerRadius), Color::Black());
    painter.Blur(ShadowSpread);
}

// A card's blob as a projector casts it from frame 0 (a card lifted to full size: large and soft) to frame 6 (a card
// near the table at hand size: small and sharp), on a square that a projector of half-size 195 casts as 390 units.
Drawing ProjectedShadow(int frame) {
    constexpr float Side = 120;
    constexpr float UnitsPerPixel = 390 / Side;
    const float scale = 1 - 0.08f * static_cast<float>(frame);
    const float softness = 2.5f * static_cast<float>(8 - frame); // Pixels.
    return {{Side, Side}, [=](Painter& painter) {
                const Vector2 size = CardSize * scale / UnitsPerPixel;
                const Rect blob = Rect::From(painter.Center() - size / 2, size);
                painter.Fill(Shape::Box(blob, CardCornerRadius * scale / UnitsPerPixel), Color::Black());
                painter.Blur(softness);
            }};
}

void DrawDefaultAvatar(Painter& painter) {
    painter.Fill(Shape::Box(painter.Bounds()), Sheen(painter, Darker(Slate, 0.3f)));
    painter.Fill(Shape::Circle({64, 78}, 24) + Shape::Ellipse({64, 6}, {46, 42}), Lighter(Slate, 0.65f));
}

Drawing Bot(std::string_view path) {
    return {AvatarSize, [color = ColorOfName(path)](Painter& painter) {
                painter.Fill(Shape::Box(painter.Bounds()), Sheen(painter, color));
                painter.Fill(Shape::Box({30, 40, 68, 54}, 16) + Shape::Box({22, 57, 84, 20}, 5) +
                                 Shape::Box({24, -20, 80, 54}, 20) + Shape::Line({{64, 92}, {64, 106}}, 4) +
                                 Shape::Circle({64, 108}, 6),
                             Lighter(color, 0.82f));
                painter.Fill(Shape::Circle({50, 71}, 7) + Shape::Circle({78, 71}, 7) +
                                 Shape::Line({{53, 54}, {64, 51}, {75, 54}}, 4),
                             Darker(color, 0.4f));
            }};
}

Drawing Banner(const char* text, Color color) {
    return {{480, 110}, [=](Painter& painter) {
                Lettering lettering{.Size = 72, .Ink = Color::Black().WithAlpha(0.6f), .MaxWidth = 450};
                painter.Write(text, painter.Center() - Vector2{0, 3}, lettering);
                painter.Blur(6);
                lettering.Ink = color;
                painter.Write(text, painter.Center(), lettering);
            }};
}

} // namespace

void AddPictures(SpriteAtlas& atlas) {
    atlas.Add("card shadow", {CardSize + Vector2{2, 2} * ShadowSpread, DrawCardShadow});
    for (int frame = 0; frame < GameArt::ProjectedShadowFrames; ++frame)
        atlas.Add(GameArt::ProjectedShadowName(frame), ProjectedShadow(frame));
    // Dims what lies behind an overlay when tinted white.
    atlas.Add("dimming", {{8, 8}, [](Painter& painter) {
                              painter.Fill(Shape::Box(painter.Bounds()), Color::Black().WithAlpha(0.6f));
                          }});
    // Over the whole table behind a banner's line: a light veil, darker in a band at `BannerBand` of the height.
    atlas.Add("banner veil", {{8, 128}, [](Painter& painter) {
                                  painter.Fill(Shape::Box(painter.Bounds()), Brush([](Vector2 at) {
                                                   const float off = std::abs(at.y / 128 - GameArt::BannerBand);
                                                   const float band = std::clamp((0.1f - off) / 0.05f, 0.0f, 1.0f);
                                                   return Color::Black().WithAlpha(0.3f + 0.5f * band);
                                               }));
                              }});
    // A slim bar across the upper part of a 128 units high band, the rest clear: tinted, a progress bar and its track.
    atlas.Add("progress band", {{8, 128}, [](Painter& painter) {
                                    painter.Fill(Shape::Box({0, 94, 8, 14}), Color::White().WithAlpha(0.35f));
                                    painter.Fill(Shape::Box({0, 96, 8, 10}), Color::White());
                                }});
    // Behind the end-of-game podium: tinted white, it shows as it is.
    atlas.Add("podium backdrop", {{16, 64}, [](Painter& painter) {
                                      painter.Fill(Shape::Box(painter.Bounds()),
                                                   Sheen(painter, Color::FromRgb(0x12223a)));
                                  }});
    atlas.Add("Quorvane/Images Loader/default_texture", {AvatarSize, DrawDefaultAvatar});
    atlas.Add("Quorvane/Images Loader/default_transparent_texture", {AvatarSize, [](Painter&) {}});
    atlas.AddFamily("Quorvane/Bots/", Bot);
    for (const auto& [language, victory, defeat] : Outcomes) {
        atlas.Add(std::string("Quorvane/Localized Sprites/win_") + language, Banner(victory, Gold));
        atlas.Add(std::string("Quorvane/Localized Sprites/def_") + language, Banner(defeat, Lighter(Slate, 0.5f)));
    }
}

} // namespace qv::art
