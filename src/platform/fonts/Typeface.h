#pragma once

#include "platform/graphics/Texture.h"
#include "platform/math/Rect.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace qv::platform {

struct PlacedGlyph {
    TexturePtr Picture; // White, with the glyph in its alpha.
    Rect Box;           // From the start of the text's baseline.
};

// One font file. Lengths are in ems (multiply by the font size) and unhinted, so they hold at every size.
// A file that cannot be opened is logged; its glyphs are blank and take no room.
class Typeface {
public:
    explicit Typeface(const std::filesystem::path& file);
    ~Typeface();

    // Above and below the baseline; both are positive.
    float Ascent() const;
    float Descent() const;

    // Whether the file has a glyph of its own for the character, rather than the box of a missing one.
    bool Has(char32_t character) const;

    // There is no kerning: a line (UTF-8) is as wide as the sum of its advances.
    float Advance(char32_t character);
    float Width(std::string_view text);

    // The visible glyphs of one line, drawn with `pixelsPerEm`. Pictures are kept, so ask for few different sizes.
    std::vector<PlacedGlyph> Set(std::string_view text, int pixelsPerEm);
    void Set(std::string_view text, int pixelsPerEm, std::vector<PlacedGlyph>& glyphs); // Into `glyphs`, emptied first.

private:
    class Backend;
    std::unique_ptr<Backend> _backend;
};

} // namespace qv::platform
