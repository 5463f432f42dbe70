/*
 * Gives text layout a measure that needs no font data: widths and heights follow from the size
 * alone, whatever the font's name.
 */
#include "platform/ui/text/FontMetrics.h"

namespace qv::platform {

namespace {

class FixedWidthMetrics final : public FontMetrics {
public:
    float Advance(const FontStyle& font, char32_t) override { return font.Size / 2; }
    LineExtent Extent(const FontStyle& font) override { return {font.Size * 0.75f, font.Size * 0.25f}; }
};

} // namespace

std::unique_ptr<FontMetrics> FontMetrics::CreateDefault() {
    return std::make_unique<FixedWidthMetrics>();
}

} // namespace qv::platform
