/*
 * Draws country flags from short text designs and checks those designs for mistakes. An entry of
 * FlagDesigns holds a code, a bar and a design, which is a row of layers split by semicolons and
 * painted in order, so later layers cover earlier ones. AddFlags follows references to other
 * countries, then Flag wraps the text in a drawing that parses it through DrawDesign and DrawLayer
 * when it is painted. DrawLayer paints an unknown colour grey and skips an unknown layer without
 * complaint, so mistakes are reported by FlagDesignFaults, whose rules must stay in step with what
 * DrawLayer reads.
 */
#include "core/art/Artists.h"
#include "core/art/Palette.h"

#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace qv::art {

using namespace platform;

namespace {

constexpr Vector2 FlagSize{60, 40};

#include "core/art/FlagDesigns.inc"

// An unknown letter gives a mid grey instead of failing. A letter added here must also join the
// list in IsColour, or FlagDesignFaults will report designs that use it.
Color ColorOf(char letter) {
    static const std::map<char, std::uint32_t> colors = {
        {'W', 0xffffff}, {'K', 0x1a1a1a}, {'R', 0xd52b1e}, {'M', 0x8d1b3d}, {'B', 0x0b47a8},
        {'N', 0x012169}, {'S', 0x1aa7d8}, {'L', 0x75aadb}, {'G', 0x12934c}, {'D', 0x006a44},
        {'Y', 0xffd21f}, {'O', 0xf59a23}, {'T', 0x009a9e}};
    const auto found = colors.find(letter);
    return Color::FromRgb(found != colors.end() ? found->second : 0x808080);
}

// Turns a design's places, x from the left and y from the top as fractions, into the painter's units.
struct Frame {
    float Width = FlagSize.x;
    float Height = FlagSize.y;

    // The painter's y grows upwards while a design's grows downwards, hence the 1 - y: At(0, 0) is
    // (0, 40), the top left corner, and At(1, 1) is (60, 0).
    Vector2 At(float x, float y) const { return {x * Width, (1 - y) * Height}; }
    // The painter's box starts at its lower left corner, which is y + h in a design's terms.
    // Box(0, 0, 1, 0.25) starts at (0, 30) and is 60 by 10, the top quarter of the flag.
    Rect Box(float x, float y, float w, float h) const { return Rect::From(At(x, y + h), {w * Width, h * Height}); }
    // Radii and thicknesses scale with the height alone, so that circles stay round: 0.25 is 10
    // units in either direction.
    float Length(float fraction) const { return fraction * Height; }
};

// Weights are relative and need not add up to 1: weights 1, 2 and 1 give shares of 0.25, 0.5 and
// 0.25. With `across` the stripes lie flat and run from the top down, otherwise they stand and run
// from the left. An empty list paints nothing.
void Stripes(Painter& painter, const std::vector<std::pair<float, Color>>& stripes, bool across) {
    float total = 0;
    for (const auto& stripe : stripes)
        total += stripe.first;
    float from = 0;
    const Frame frame;
    for (const auto& [weight, color] : stripes) {
        const float share = weight / total;
        painter.Fill(Shape::Box(across ? frame.Box(0, from, 1, share) : frame.Box(from, 0, share, 1)), color);
        from += share;
    }
}

// Red on white crosses over white on blue diagonals.
void UnionFlag(Painter& painter, const Frame& frame, Rect box) {
    const auto at = [&](float x, float y) { return Vector2{box.x + x * box.width, box.y + y * box.height}; };
    // Thicknesses count in thirtieths of the box's height, so the crosses scale with it. In a box
    // 20 high a unit is about 0.67, and the upright white cross is about 6.7 thick.
    const float unit = box.height / 30;
    // The diagonals end in the corners, where part of their thickness would spill over the rest of
    // the flag without this clip.
    painter.Inside(Shape::Box(box), [&] {
        painter.Fill(Shape::Box(box), ColorOf('N'));
        painter.Fill(Shape::Line({at(0, 0), at(1, 1)}, 6 * unit) + Shape::Line({at(0, 1), at(1, 0)}, 6 * unit),
                     ColorOf('W'));
        painter.Fill(Shape::Line({at(0, 0), at(1, 1)}, 2 * unit) + Shape::Line({at(0, 1), at(1, 0)}, 2 * unit),
                     ColorOf('R'));
        // The upright cross goes over the finished diagonals, white before red, which leaves a
        // white edge of (10 - 6) / 2 = 2 units along the red bars.
        const Vector2 middle = at(0.5f, 0.5f);
        painter.Fill(Shape::Box({box.x, middle.y - 5 * unit, box.width, 10 * unit}) +
                         Shape::Box({middle.x - 5 * unit, box.y, 10 * unit, box.height}),
                     ColorOf('W'));
        painter.Fill(Shape::Box({box.x, middle.y - 3 * unit, box.width, 6 * unit}) +
                         Shape::Box({middle.x - 3 * unit, box.y, 6 * unit, box.height}),
                     ColorOf('R'));
    });
    (void)frame;
}

// Both bars run the full length of the flag wherever the centre lies; the "plus" layer is the one
// with short arms.
Shape Cross(Vector2 center, float width, const Frame& frame) {
    return Shape::Box({0, center.y - width / 2, frame.Width, width}) +
           Shape::Box({center.x - width / 2, 0, width, frame.Height});
}

// One layer of a design.
void DrawLayer(Painter& painter, const std::string& layer) {
    std::istringstream words(layer);
    std::string kind;
    words >> kind;
    const Frame frame;
    // This and `number` take the next word from the same stream, so calls must follow the order of
    // the words in the design. A missing letter becomes '?', which ColorOf paints grey.
    const auto color = [&] {
        std::string letter;
        words >> letter;
        return ColorOf(letter.empty() ? '?' : letter[0]);
    };
    // A missing or unreadable number gives 0, and so do the numbers after it, because the stream
    // stays failed.
    const auto number = [&] {
        float value = 0;
        words >> value;
        return value;
    };
    // The forms with a "w" draw exactly as those without; the first letter alone decides the
    // direction.
    if (kind == "H" || kind == "V" || kind == "Hw" || kind == "Vw") {
        std::vector<std::pair<float, Color>> stripes;
        for (std::string word; words >> word;) {
            // A stripe is a colour letter, optionally after a weight and a colon: "2:R" weighs 2
            // and "R" weighs 1.
            const std::size_t colon = word.find(':');
            const float weight = colon == std::string::npos ? 1 : std::stof(word.substr(0, colon));
            stripes.emplace_back(weight, ColorOf(word.back()));
        }
        Stripes(painter, stripes, kind[0] == 'H');
    } else if (kind == "disc") {
        const Color ink = color();
        // Declarators are evaluated from left to right, which keeps the reads in order. As
        // arguments of one call, they could be read in any order.
        const float x = number(), y = number(), r = number();
        painter.Fill(Shape::Circle(frame.At(x, y), frame.Length(r)), ink);
    } else if (kind == "ring") {
        const Color ink = color();
        const float x = number(), y = number(), r = number(), w = number();
        painter.Fill(Shape::Ring(frame.At(x, y), frame.Length(r), frame.Length(w)), ink);
    } else if (kind == "star") {
        const Color ink = color();
        const float x = number(), y = number(), r = number();
        painter.Fill(Shape::Star(frame.At(x, y), frame.Length(r), frame.Length(r) * 0.4f), ink);
    } else if (kind == "cross") {
        const Color ink = color();
        const float x = number(), y = number(), w = number();
        painter.Fill(Cross(frame.At(x, y), frame.Length(w), frame), ink);
    } else if (kind == "plus") {
        const Color ink = color();
        const float x = number(), y = number(), w = number();
        const float half = frame.Length(w) / 2;
        // The arms reach one and a half thicknesses from the centre, so the plus is made of five
        // equal squares: w = 0.2 gives bars 8 thick and 24 long.
        const float reach = 3 * half;
        const Vector2 center = frame.At(x, y);
        painter.Fill(Shape::Box({center.x - reach, center.y - half, 2 * reach, 2 * half}) +
                         Shape::Box({center.x - half, center.y - reach, 2 * half, 2 * reach}),
                     ink);
    } else if (kind == "nordic") {
        const Color ink = color();
        // The centre is fixed left of the middle, at (21.6, 20), so the layer takes a thickness
        // and no position.
        painter.Fill(Cross(frame.At(0.36f, 0.5f), frame.Length(number()), frame), ink);
    } else if (kind == "saltire") {
        const Color ink = color();
        const float w = frame.Length(number());
        painter.Fill(
            Shape::Line({frame.At(0, 0), frame.At(1, 1)}, w) + Shape::Line({frame.At(0, 1), frame.At(1, 0)}, w), ink);
    } else if (kind == "tri") {
        const Color ink = color();
        const float x = number();
        // The base is the whole left edge, and the tip lies at x, halfway down.
        painter.Fill(Shape::Polygon({frame.At(0, 0), frame.At(x, 0.5f), frame.At(0, 1)}), ink);
    } else if (kind == "uptri") {
        const Color ink = color();
        // Here x and y are the top left corner of the box around the triangle, whereas for "rhomb"
        // they are its centre.
        const float x = number(), y = number(), w = number(), h = number();
        painter.Fill(Shape::Polygon({frame.At(x, y + h), frame.At(x + w / 2, y), frame.At(x + w, y + h)}), ink);
    } else if (kind == "rhomb") {
        const Color ink = color();
        const float x = number(), y = number(), w = number(), h = number();
        painter.Fill(Shape::Polygon({frame.At(x - w / 2, y), frame.At(x, y - h / 2), frame.At(x + w / 2, y),
                                     frame.At(x, y + h / 2)}),
                     ink);
    } else if (kind == "upleft" || kind == "upright" || kind == "lowleft" || kind == "lowright") {
        const Color ink = color();
        const Vector2 corners[] = {frame.At(0, 0), frame.At(1, 0), frame.At(1, 1), frame.At(0, 1)};
        // The corners run clockwise from the top left, and leaving out the one opposite the named
        // corner gives its half of the flag: "upleft" drops index 2, the bottom right.
        const int skip = kind == "upleft" ? 2 : kind == "upright" ? 3 : kind == "lowleft" ? 1 : 0;
        Shape::Contour triangle;
        for (int i = 0; i < 4; ++i)
            if (i != skip)
                triangle.push_back(corners[i]);
        painter.Fill(Shape::Polygon(triangle), ink);
    } else if (kind == "rect") {
        const Color ink = color();
        const float x = number(), y = number(), w = number(), h = number();
        if (w > 0 && h > 0)
            painter.Fill(Shape::Box(frame.Box(x, y, w, h)), ink);
    } else if (kind == "diag" || kind == "diagd") {
        const Color ink = color();
        // "diag" rises from the lower left and "diagd" falls from the upper left. Both overrun the
        // flag by a tenth at either end, so that the band's square ends stay out of sight.
        const float w = frame.Length(number());
        if (w > 0)
            painter.Fill(kind == "diag" ? Shape::Line({frame.At(-0.1f, 1.1f), frame.At(1.1f, -0.1f)}, w)
                                        : Shape::Line({frame.At(-0.1f, -0.1f), frame.At(1.1f, 1.1f)}, w),
                         ink);
    } else if (kind == "uj") {
        // This layer has no colour word, since UnionFlag brings its own colours; the four numbers
        // follow the name directly.
        const float x = number(), y = number(), w = number(), h = number();
        UnionFlag(painter, frame, frame.Box(x, y, w, h));
    }
}

void DrawDesign(Painter& painter, const std::string& design) {
    std::size_t from = 0;
    while (from <= design.size()) {
        // Without a further semicolon, find gives npos and the minimum turns it into the design's
        // end; `from` then passes the size and the loop stops. An empty piece reaches DrawLayer as
        // an unknown kind and paints nothing.
        const std::size_t end = std::min(design.find(';', from), design.size());
        DrawLayer(painter, design.substr(from, end - from));
        from = end + 1;
    }
}

std::map<std::string_view, std::string_view> Designs() {
    std::map<std::string_view, std::string_view> designs;
    for (const std::string_view entry : FlagDesigns) {
        const std::size_t bar = entry.find('|');
        // Keys and values are views into the text of FlagDesigns, not copies. When a code occurs
        // twice, emplace keeps the first entry.
        designs.emplace(entry.substr(0, bar), entry.substr(bar + 1));
    }
    return designs;
}

// The design itself, also for one that flies another country's flag.
std::string_view Resolved(const std::map<std::string_view, std::string_view>& designs, std::string_view design) {
    if (!design.starts_with('='))
        return design;
    // One step is followed, no more: a reference to another reference comes back still starting
    // with '=', and an unknown code comes back empty. FlagDesignFaults reports both.
    const auto found = designs.find(design.substr(1));
    return found != designs.end() ? found->second : std::string_view();
}

// The words each kind of layer takes after its name: a colour letter and then numbers; 0 for stripes.
int NumbersOf(std::string_view kind) {
    // These counts must match the reads in DrawLayer. Stripes and "uj" are absent and would give
    // -1, so FlagDesignFaults handles them before it asks here.
    static const std::map<std::string_view, int> numbers = {
        {"disc", 3},    {"ring", 4},     {"star", 3},  {"cross", 3}, {"plus", 3},   {"nordic", 1},
        {"saltire", 1}, {"tri", 1},      {"uptri", 4}, {"rhomb", 4}, {"upleft", 0}, {"upright", 0},
        {"lowleft", 0}, {"lowright", 0}, {"rect", 4},  {"diag", 1},  {"diagd", 1}};
    const auto found = numbers.find(kind);
    return found != numbers.end() ? found->second : -1;
}

bool IsColour(std::string_view word) {
    return word.size() == 1 && std::string_view("WKRMBNSLGDYOT").find(word[0]) != std::string_view::npos;
}

Drawing Flag(std::string design) {
    // The lambda owns its copy of the text, because it runs after this function has returned.
    return {FlagSize, [design = std::move(design)](Painter& painter) {
                const Rect cloth = painter.Bounds().Inset(1);
                // The layers are laid out on the full 60 by 40, then clipped to a rounded cloth
                // one unit smaller on every side.
                painter.Inside(Shape::Box(cloth, 5), [&] { DrawDesign(painter, design); });
                // The faint outline goes on last, so that the layers cannot cover it and a white
                // flag keeps a visible edge.
                painter.Fill(Shape::Frame(cloth, 5, 1), Ink.WithAlpha(0.25f));
            }};
}

} // namespace

void AddFlags(SpriteAtlas& atlas) {
    const auto designs = Designs();
    for (const auto& [code, design] : designs)
        atlas.Add(std::string(code), Flag(std::string(Resolved(designs, design))));
}

// Tells whether the entry is a reference, not whether its target exists. An unknown code gives
// false.
bool FliesAnothersFlag(std::string_view code) {
    const auto designs = Designs();
    const auto found = designs.find(code);
    return found != designs.end() && found->second.starts_with('=');
}

// An empty result means that no fault was found. Checking goes on after a fault, so one run lists
// them all, and a design can appear more than once.
std::vector<std::string> FlagDesignFaults() {
    std::vector<std::string> faults;
    const auto designs = Designs();
    for (const auto& [code, entry] : designs) {
        const std::string_view design = Resolved(designs, entry);
        if (design.empty() || design.starts_with('='))
            faults.push_back(std::string(code) + ": flies the flag of no country with a design");
        std::istringstream layers{std::string(design)};
        for (std::string layer; std::getline(layers, layer, ';');) {
            std::istringstream words(layer);
            std::vector<std::string> parts;
            for (std::string word; words >> word;)
                parts.push_back(word);
            const std::string where = std::string(code) + ": \"" + layer + "\"";
            if (parts.empty()) {
                faults.push_back(where + ": an empty layer");
                continue;
            }
            const std::string& kind = parts[0];
            if (kind == "H" || kind == "V" || kind == "Hw" || kind == "Vw") {
                // For a word without a colon, npos + 1 wraps to 0 and the whole word is tested as
                // the colour.
                for (std::size_t i = 1; i < parts.size(); ++i)
                    if (!IsColour(parts[i].substr(parts[i].find(':') + 1)))
                        faults.push_back(where + ": not a stripe: " + parts[i]);
                if (parts.size() < 2)
                    faults.push_back(where + ": no stripes");
            } else if (kind == "uj") {
                if (parts.size() != 5)
                    faults.push_back(where + ": the union flag takes four numbers");
            } else if (const int numbers = NumbersOf(kind); numbers < 0) {
                faults.push_back(where + ": no such layer");
            } else if (parts.size() != static_cast<std::size_t>(numbers) + 2 || !IsColour(parts[1])) {
                // The expected size is the numbers plus two words, the kind and the colour: "disc"
                // needs 3 + 2 = 5.
                faults.push_back(where + ": takes a colour and " + std::to_string(numbers) + " numbers");
            }
        }
    }
    return faults;
}

} // namespace qv::art
