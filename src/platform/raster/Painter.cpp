/*
 * Draws shapes and text into an array of float colours and turns the result into a byte texture.
 * Fill and Write both end in Blend, which weighs each stroke by the current mask before it mixes
 * the colour in. IndexOf alone knows how a bottom-left coordinate maps to the stored rows. Inside
 * and UpsideDown change shared state only while their callback runs, so they can be nested.
 */
#include "platform/raster/Painter.h"

#include "platform/Engine.h"
#include "platform/fonts/FontLibrary.h"
#include "platform/raster/Coverage.h"

#include <utility>

namespace qv::platform {

namespace {

// Repeated box blurs come close to a smooth bell curve. Blur divides its radius by this number, as
// the reach of the passes adds up.
constexpr int BlurPasses = 3;
// As a share of the letter size. Write moves the text down by half of it to centre the capitals.
constexpr float CapitalHeight = 0.73f;

// Glyphs are drawn this much larger and averaged down, so that they can stand between pixels.
constexpr int GlyphOversampling = 3;

// Adding a half before the cut rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f);
}

// Box-blurs each row and returns the picture transposed, so that a second call blurs the columns.
std::vector<Color> BlurRows(const std::vector<Color>& pixels, int width, int height, int reach) {
    std::vector<Color> blurred(pixels.size());
    for (int y = 0; y < height; ++y) {
        // A running sum covers the pixels from x - reach to x + reach, so the cost does not grow
        // with the reach. Starting at -reach fills the window before the first output. With width
        // 3 and reach 1, x = -1 adds pixel 0, then x = 0 adds pixel 1 and writes a third of both.
        // The divisor stays the full window, so what lies outside the row counts as clear and the
        // borders fade.
        const Color* row = &pixels[y * width];
        Color sum = Color::Clear();
        for (int x = -reach; x < width; ++x) {
            if (x + reach < width)
                sum = sum + row[x + reach];
            if (x >= 0)
                blurred[x * height + y] = sum * (1.0f / (2 * reach + 1));
            // Taken out after the write, because this pixel still belongs to the window of x.
            if (x >= reach)
                sum = sum - row[x - reach];
        }
    }
    return blurred;
}

} // namespace

Brush::Brush(Color color) : _colorAt([color](Vector2) { return color; }) {}

Brush Brush::Linear(Vector2 from, Color fromColor, Vector2 to, Color toColor) {
    // Dividing by the squared length makes the sum of both products 0 at `from` and 1 at `to`, so
    // the two points must differ. From (0, 0) to (10, 0), the point (5, 3) gives 0.5.
    const Vector2 slope = (to - from) / (to - from).SqrMagnitude();
    return Brush([=](Vector2 point) {
        const Vector2 along = (point - from) * slope;
        return Lerp(fromColor, toColor, Clamp01(along.x + along.y));
    });
}

Brush Brush::Radial(Vector2 center, Vector2 radii, Color inner, Color outer) {
    // Neither radius may be 0. The blend follows the squared distance, so halfway to the rim only
    // a quarter of `outer` is mixed in.
    const Vector2 perUnit{1 / radii.x, 1 / radii.y};
    return Brush(
        [=](Vector2 point) { return Lerp(inner, outer, Clamp01(((point - center) * perUnit).SqrMagnitude())); });
}

Painter::Painter(Vector2 size, float pixelsPerUnit)
    : _size(size), _pixelsPerUnit(pixelsPerUnit), _width(PixelsAlong(size.x, pixelsPerUnit)),
      _height(PixelsAlong(size.y, pixelsPerUnit)), _pixels(_width * _height, Color::Clear()) {}

void Painter::Fill(const Shape& shape, const Brush& brush) {
    // The shape is scaled to pixels, but the brush is asked in units at the pixel's centre, so
    // both share the caller's coordinates.
    ScanCoverage(shape.Placed({}, _pixelsPerUnit), _width, _height, [&](int x, int y, std::span<const float> row) {
        for (const float coverage : row) {
            if (coverage > 1e-3f)
                Blend(x, y, brush.At(Vector2{x + 0.5f, y + 0.5f} / _pixelsPerUnit), coverage);
            ++x;
        }
    });
}

void Painter::Write(std::string_view text, Vector2 center, const Lettering& lettering) {
    Typeface& face = Service<FontLibrary>().Get(lettering.Font);
    const float ems = face.Width(text);
    // `ems` is the width at size 1. A text 5 wide with a MaxWidth of 50 gets at most size 10.
    const float fitted = lettering.MaxWidth > 0 ? std::min(lettering.Size, lettering.MaxWidth / ems) : lettering.Size;
    const float size = fitted * _pixelsPerUnit;
    const Vector2 origin = center * _pixelsPerUnit - Vector2{ems, CapitalHeight} * (size / 2);
    // The glyph pictures are requested at the enlarged size that Stamp averages down, while their
    // boxes scale with the plain size.
    for (const PlacedGlyph& glyph : face.Set(text, static_cast<int>(std::lround(size * GlyphOversampling))))
        Stamp(*glyph.Picture, origin + glyph.Box.Min() * size, lettering.Ink);
}

void Painter::Inside(const Shape& shape, const std::function<void()>& draw) {
    // Starts at 0, so pixels that the scan does not report stay blocked.
    std::vector<float> mask(_pixels.size());
    ScanCoverage(shape.Placed({}, _pixelsPerUnit), _width, _height, [&](int x, int y, std::span<const float> row) {
        for (const float coverage : row) {
            const std::size_t index = IndexOf(x++, y);
            // Multiplying by the mask in force confines nested calls to the overlap of their
            // shapes.
            mask[index] = _mask.empty() ? coverage : coverage * _mask[index];
        }
    });
    std::swap(mask, _mask);
    draw();
    std::swap(mask, _mask);
}

void Painter::UpsideDown(const std::function<void()>& draw) {
    // Toggled rather than set, so a turn within a turn cancels out.
    _upsideDown = !_upsideDown;
    draw();
    _upsideDown = !_upsideDown;
}

void Painter::Blur(float radius) {
    // Cut to whole pixels, but at least 1, so even a radius of 0 softens a little. Radius 6 at 2
    // pixels per unit gives 12 / 3 = 4, a window of 9 pixels.
    const int reach = std::max(1, static_cast<int>(radius * _pixelsPerUnit / BlurPasses));
    for (int pass = 0; pass < BlurPasses; ++pass)
        _pixels = BlurRows(BlurRows(_pixels, _width, _height, reach), _height, _width, reach);
}

Texture Painter::ToTexture(std::string name) const {
    Texture texture{std::move(name), _width, _height, std::vector<std::uint8_t>(_pixels.size() * 4)};
    std::uint8_t* out = texture.Pixels.data();
    for (const Color& pixel : _pixels) {
        // The texture holds colours not multiplied by alpha, so that is divided out: (0.25, 0, 0,
        // 0.5) becomes red 0.5 with alpha 0.5. Nearly clear pixels are set to clear to keep the
        // division away from 0.
        const Color straight = pixel.a > 1e-3f ? pixel * (1 / pixel.a) : Color::Clear();
        for (const float channel : {straight.r, straight.g, straight.b, pixel.a})
            *out++ = ToByte(channel);
    }
    return texture;
}

std::size_t Painter::IndexOf(int x, int y) const {
    // Rows are stored from the top while y counts from the bottom. Reading the array backwards is
    // a half turn: at 4 by 3 pixels, (1, 0) has index 9, and turned 12 - 1 - 9 = 2, which is (2,
    // 2).
    const std::size_t index = (_height - 1 - y) * _width + x;
    return _upsideDown ? _pixels.size() - 1 - index : index;
}

void Painter::Blend(int x, int y, Color color, float coverage) {
    const std::size_t index = IndexOf(x, y);
    const float alpha = color.a * coverage * (_mask.empty() ? 1 : _mask[index]);
    // Mixing towards the colour with alpha 1 keeps the pixel premultiplied: opaque red at half
    // coverage over clear gives (0.5, 0, 0, 0.5).
    _pixels[index] = Lerp(_pixels[index], color.WithAlpha(1), alpha);
}

void Painter::Stamp(const Texture& mask, Vector2 corner, Color ink) {
    constexpr int Step = GlyphOversampling;
    // The corner is rounded to a third of a pixel, the grid on which the enlarged glyph lies.
    const int left = static_cast<int>(std::lround(corner.x * Step));
    const int bottom = static_cast<int>(std::lround(corner.y * Step));
    mask.Painted();
    const auto alphaAt = [&](int x, int y) {
        // The first and last pixels can reach past the glyph. With left = 7 the first pixel is 2,
        // whose samples start at 6 - 7 = -1.
        const bool inside = x >= 0 && x < mask.Width && y >= 0 && y < mask.Height;
        return inside ? mask.Pixels[((mask.Height - 1 - y) * mask.Width + x) * 4 + 3] : 0;
    };
    for (int y = std::max(0, bottom / Step); y < _height && y * Step < bottom + mask.Height; ++y) {
        for (int x = std::max(0, left / Step); x < _width && x * Step < left + mask.Width; ++x) {
            int sum = 0;
            for (int sample = 0; sample < Step * Step; ++sample)
                sum += alphaAt(x * Step - left + sample % Step, y * Step - bottom + sample / Step);
            // Nine samples of 255 add up to the divisor, giving a coverage of 1.
            Blend(x, y, ink, sum / (255.0f * Step * Step));
        }
    }
}

} // namespace qv::platform
