#pragma once

#include <memory>
#include <string>

namespace qv::platform {

struct FontStyle {
    std::string Name; // Empty for the default font.
    float Size = 28;  // The em, in canvas units.

    bool operator==(const FontStyle&) const = default;
};

// How far a line reaches above and below its baseline; both positive.
struct LineExtent {
    float Ascent = 0;
    float Descent = 0;
};

// All that text layout needs to know of fonts. There is no kerning: a run is as wide as the sum of its advances.
class FontMetrics {
public:
    // Fixed width: every character is half the size wide, and a line is as high as the size.
    static std::unique_ptr<FontMetrics> CreateDefault();

    virtual ~FontMetrics() = default;
    virtual float Advance(const FontStyle& font, char32_t character) = 0;
    virtual LineExtent Extent(const FontStyle& font) = 0;
};

} // namespace qv::platform
