/*
 * Mixes lighter, darker and shaded variants of a colour, and derives a fixed colour from a name.
 */
#include "core/art/Palette.h"

namespace qv::art {

using namespace platform;

Color Lighter(Color color, float amount) {
    return Lerp(color, Color::White(), amount);
}

Color Darker(Color color, float amount) {
    return Lerp(color, Color::Black(), amount);
}

Brush Sheen(const Painter& painter, Color color) {
    return Brush::Linear({}, Darker(color, 0.25f), {0, painter.Bounds().height}, Lighter(color, 0.3f));
}

Color ColorOfName(std::string_view name) {
    constexpr std::uint32_t Colors[] = {0xa32a3a, 0x6a3d9a, 0x16808a, 0xb5651d, 0x3d4f9f, 0x7b8a2a,
                                        0x9c3a7c, 0x46525f, 0x7a4a2e, 0x2a76b0, 0x5c2440};
    std::uint32_t hash = 0;
    // The unsigned hash wraps on long names. "ab" gives 97 * 31 + 98 = 3105, and 3105 % 11 picks
    // index 3.
    for (const unsigned char character : name)
        hash = hash * 31 + character;
    return Color::FromRgb(Colors[hash % std::size(Colors)]);
}

} // namespace qv::art
