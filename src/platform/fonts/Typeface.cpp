/*
 * Measures and draws the characters of one font file through SDL_ttf. Typeface passes its calls to
 * a Backend, which owns the font and keeps each advance by character and each picture by character
 * and size. Set decodes a line, takes every glyph from the Backend and moves it along by the
 * advances so far. One font handle serves both measuring and drawing, so each must choose its size
 * through UseSize before it asks the library for anything that depends on it.
 */
#include "platform/fonts/Typeface.h"

#include "platform/base/Log.h"
#include "platform/text/Utf8.h"

#include <SDL_ttf.h>

#include <map>
#include <utility>

namespace qv::platform {

namespace {

// The library reports whole pixels, so lengths are read at a size where that is precise enough.
constexpr int MeasuringSize = 1024;

// Clear pixels around a glyph, so that its edges are filtered like the rest.
constexpr int Padding = 2;

// The pitch is in bytes and may be more than the width needs, so the row is found in bytes first.
// Alpha is the top byte of the 32-bit pixels that blended rendering gives.
std::uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
    return reinterpret_cast<const Uint32*>(row)[x] >> 24;
}

// The far edges are exclusive. A surface without ink keeps the starting values and yields a width
// and height of zero or less, which SDL_RectEmpty takes as empty.
SDL_Rect InkedArea(const SDL_Surface& surface) {
    SDL_Point min{surface.w, surface.h};
    SDL_Point end{0, 0};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (AlphaAt(surface, x, y)) {
                min = {std::min(min.x, x), std::min(min.y, y)};
                end = {std::max(end.x, x + 1), y + 1};
            }
        }
    }
    return {min.x, min.y, end.x - min.x, end.y - min.y};
}

TexturePtr CutOut(const SDL_Surface& surface, SDL_Rect area) {
    Texture glyph{"glyph", area.w + 2 * Padding, area.h + 2 * Padding};
    // Every pixel is white, the padding too, and only alpha varies. Filtering at an edge therefore
    // blends towards transparent white and brings in no dark fringe.
    glyph.Pixels.assign(glyph.Width * glyph.Height * 4, 255);
    for (int y = 0; y < glyph.Height; ++y) {
        for (int x = 0; x < glyph.Width; ++x) {
            const SDL_Point source{area.x + x - Padding, area.y + y - Padding};
            glyph.Pixels[(y * glyph.Width + x) * 4 + 3] =
                SDL_PointInRect(&source, &area) ? AlphaAt(surface, source.x, source.y) : 0;
        }
    }
    return std::make_shared<Texture>(std::move(glyph));
}

} // namespace

class Typeface::Backend {
public:
    explicit Backend(const std::filesystem::path& file) {
        TTF_Init();
        _font = TTF_OpenFont(file.c_str(), MeasuringSize);
        if (!_font) {
            Log::Error("Cannot open the font " + file.string() + ": " + TTF_GetError());
            return;
        }
        TTF_SetFontHinting(_font, TTF_HINTING_NONE);
        Ascent = static_cast<float>(TTF_FontAscent(_font)) / MeasuringSize;
        // SDL_ttf gives the descent as a negative number, so the sign is turned to make it
        // positive.
        Descent = static_cast<float>(-TTF_FontDescent(_font)) / MeasuringSize;
    }
    Backend(const Backend&) = delete;

    ~Backend() {
        TTF_CloseFont(_font);
        TTF_Quit();
    }

    float Advance(char32_t character) {
        // A new entry starts at 0 and stays so when the font did not open. Otherwise an advance of
        // 512 pixels at size 1024 is kept as 0.5 em.
        const auto [entry, isNew] = _advances.try_emplace(character);
        if (isNew && _font) {
            UseSize(MeasuringSize);
            int advance = 0;
            TTF_GlyphMetrics32(_font, character, nullptr, nullptr, nullptr, nullptr, &advance);
            entry->second = static_cast<float>(advance) / MeasuringSize;
        }
        return entry->second;
    }

    bool Has(char32_t character) const { return _font && TTF_GlyphIsProvided32(_font, character) != 0; }

    const PlacedGlyph& GlyphOf(char32_t character, int pixelsPerEm) {
        // The size is part of the key, as each size has its own picture. Blank results are kept
        // too, so a space is drawn only once. The reference stays valid while other glyphs are
        // added.
        const auto [entry, isNew] = _glyphs.try_emplace({character, pixelsPerEm});
        if (isNew && _font)
            entry->second = Draw(character, pixelsPerEm);
        return entry->second;
    }

    float Ascent = 0;
    float Descent = 0;

private:
    PlacedGlyph Draw(char32_t character, int pixelsPerEm) {
        UseSize(pixelsPerEm);
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
            TTF_RenderGlyph32_Blended(_font, character, {255, 255, 255, 255}), SDL_FreeSurface);
        // Nothing rendered and nothing inked both end as a glyph without a picture, which Set
        // leaves out.
        const SDL_Rect ink = surface ? InkedArea(*surface) : SDL_Rect{};
        if (SDL_RectEmpty(&ink))
            return {};

        // The surface starts at the pen and the ascent, unless the glyph reaches beyond them.
        int left = 0;
        int top = 0;
        TTF_GlyphMetrics32(_font, character, &left, nullptr, nullptr, &top, nullptr);
        // Turns the surface's downward y into a height above the baseline. With an ascent of 30
        // and ink of 20 rows from row 10, the bottom is 30 - 10 - 20 = 0, on the baseline, and the
        // padding takes it to -2. At 32 pixels an em that is -0.0625.
        const Vector2 corner{static_cast<float>(std::min(left, 0) + ink.x - Padding),
                             static_cast<float>(std::max(top, TTF_FontAscent(_font)) - ink.y - ink.h - Padding)};
        const Vector2 size{static_cast<float>(ink.w + 2 * Padding), static_cast<float>(ink.h + 2 * Padding)};
        return {CutOut(*surface, ink), Rect::From(corner / pixelsPerEm, size / pixelsPerEm)};
    }

    void UseSize(int pixelsPerEm) {
        // Advance and Draw want different sizes in turn, so the font is changed only when the size
        // differs from the last one set.
        if (std::exchange(_size, pixelsPerEm) != pixelsPerEm)
            TTF_SetFontSize(_font, pixelsPerEm);
    }

    TTF_Font* _font = nullptr;
    // Must match the size the constructor opens the font with, or the first UseSize could wrongly
    // skip the change.
    int _size = MeasuringSize;
    std::map<char32_t, float> _advances;
    std::map<std::pair<char32_t, int>, PlacedGlyph> _glyphs;
};

Typeface::Typeface(const std::filesystem::path& file) : _backend(std::make_unique<Backend>(file)) {}

Typeface::~Typeface() = default;

float Typeface::Ascent() const {
    return _backend->Ascent;
}

float Typeface::Descent() const {
    return _backend->Descent;
}

bool Typeface::Has(char32_t character) const {
    return _backend->Has(character);
}

float Typeface::Advance(char32_t character) {
    return _backend->Advance(character);
}

float Typeface::Width(std::string_view text) {
    float width = 0;
    for (const char32_t character : utf8::Decode(text))
        width += Advance(character);
    return width;
}

std::vector<PlacedGlyph> Typeface::Set(std::string_view text, int pixelsPerEm) {
    std::vector<PlacedGlyph> glyphs;
    Set(text, pixelsPerEm, glyphs);
    return glyphs;
}

void Typeface::Set(std::string_view text, int pixelsPerEm, std::vector<PlacedGlyph>& glyphs) {
    glyphs.clear();
    float pen = 0;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t character = utf8::Next(text, at);
        // A copy, so that moving its box along the line leaves the kept glyph at the origin. The
        // size is at least 1, as Draw divides by it.
        PlacedGlyph glyph = _backend->GlyphOf(character, std::max(pixelsPerEm, 1));
        glyph.Box.x += pen;
        // The pen moves for blank characters too, so a space leaves its gap although it adds no
        // glyph.
        pen += Advance(character);
        if (glyph.Picture)
            glyphs.push_back(std::move(glyph));
    }
}

} // namespace qv::platform
