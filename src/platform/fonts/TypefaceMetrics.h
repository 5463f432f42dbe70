#pragma once

#include "platform/Engine.h"
#include "platform/fonts/FontLibrary.h"
#include "platform/ui/text/FontMetrics.h"

namespace qv::platform {

// Measures text with the typefaces that draw it.
class TypefaceMetrics : public FontMetrics {
public:
    // Makes the current engine lay text out with these metrics, as any picture of the screen needs.
    static void Install() { Engine::Current().Install<FontMetrics>(std::make_unique<TypefaceMetrics>()); }

    float Advance(const FontStyle& font, char32_t character) override {
        return _fonts.Get(font.Name).Advance(character) * font.Size;
    }

    LineExtent Extent(const FontStyle& font) override {
        const Typeface& face = _fonts.Get(font.Name);
        return {face.Ascent() * font.Size, face.Descent() * font.Size};
    }

private:
    FontLibrary& _fonts = Service<FontLibrary>();
};

} // namespace qv::platform
