#include "core/art/Artists.h"
#include "core/art/Palette.h"
#include "core/records/QLeague.h"

namespace qv::art {

using namespace platform;

namespace {

// By league, lowest first.
constexpr std::uint32_t Metals[] = {0x7fa36b, 0xb9733a, 0xaab3bf, 0xe8b63c, 0x62c4b8, 0x54a4f2, 0xa565e0, 0xe0404f};
static_assert(std::size(Metals) == std::size(EnumNames<QLeague>::Table));

// The number keeps the leagues apart where the colour does not.
Drawing Mark(Color metal, int number) {
    return {
        {96, 96}, [=](Painter& painter) {
            const Vector2 center = painter.Center();
            const Shape shield =
                Path({0, -46}).CurveTo({26, -34}, {39, -16}, {39, 33}).CurveTo({24, 34}, {10, 39}, {0, 46}).Mirror();
            painter.Fill(shield.Placed(center), Sheen(painter, Lighter(metal, 0.35f)));
            painter.Fill(shield.Placed(center, 0.85f), Sheen(painter, Darker(metal, 0.25f)));
            painter.Fill(Shape::Star(center + Vector2{0, 19}, 13, 5.5f), Paper);
            painter.Write(std::to_string(number), center - Vector2{0, 10}, {.Size = 34, .Ink = Paper});
        }};
}

// A ring of the metal that covers the edge of a round avatar of up to 120 units, whose middle 100 it leaves free.
Drawing Frame(Color metal) {
    return {{128, 128}, [=](Painter& painter) {
                painter.Fill(Shape::Ring(painter.Center(), 62, 13), Darker(metal, 0.5f));
                painter.Fill(Shape::Ring(painter.Center(), 60, 9), Sheen(painter, metal));
                painter.Fill(Shape::Ring(painter.Center(), 57, 2), Lighter(metal, 0.45f));
            }};
}

} // namespace

void AddLeagues(SpriteAtlas& atlas) {
    for (const auto& [league, name] : EnumNames<QLeague>::Table) {
        const int index = static_cast<int>(league);
        const Color metal = Color::FromRgb(Metals[index]);
        atlas.Add("league mark " + std::string(name), Mark(metal, index + 1));
        atlas.Add("league frame " + std::string(name), Frame(metal));
    }
}

} // namespace qv::art
