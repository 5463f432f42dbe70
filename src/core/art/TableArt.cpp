/*
 * Paints table cloths as a radial light with fine noise over it, for two fixed names and for a
 * family whose colour follows from the name.
 */
#include "core/art/Artists.h"
#include "core/art/Palette.h"

namespace qv::art {

using namespace platform;

namespace {

constexpr Vector2 TableSize{1138, 640};

// From 0 to 1, and always the same at a point. It also hides the steps of the gradient.
float Grain(Vector2 point) {
    // Fractions are dropped, so a whole unit square shares one value. Coordinates must not be
    // negative, and the products wrap on purpose.
    std::uint32_t hash =
        static_cast<std::uint32_t>(point.x) * 374761393 + static_cast<std::uint32_t>(point.y) * 668265263;
    hash = (hash ^ hash >> 13) * 1274126177;
    // The top eight bits, 0 to 255, become 0 to 1.
    return (hash >> 24) / 255.0f;
}

Drawing Cloth(Color color) {
    return {TableSize, [color](Painter& painter) {
                const Brush light = Brush::Radial(painter.Center(), TableSize * 0.72f, color, Darker(color, 0.62f));
                painter.Fill(Shape::Box(painter.Bounds()), Brush([&](Vector2 point) {
                                 // The grain scales the light by 0.97 to 1.03, so it averages out
                                 // to no change.
                                 return (light.At(point) * (0.97f + 0.06f * Grain(point))).WithAlpha(1);
                             }));
            }};
}

} // namespace

void AddTables(SpriteAtlas& atlas) {
    atlas.Add("table_standard", Cloth(Color::FromRgb(0x238055)));
    atlas.Add("table_teal", Cloth(Color::FromRgb(0x1b6e78)));
    atlas.AddFamily("table_", [](std::string_view name) { return Cloth(Darker(ColorOfName(name), 0.15f)); });
}

} // namespace qv::art
