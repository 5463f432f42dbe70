/*
 * Fills triangles in a bitmap with premultiplied pixels. Scan finds the covered pixels row by row,
 * takes a colour from the sampler, multiplies it by the tint and lays it over the target. Texture
 * coordinates and tints both run through Plane, which extends a value from the first corner with
 * the help of Slope. Slope divides by the area, so a triangle must not be flat.
 */
#include "platform/raster/Triangle.h"

#include "platform/raster/PixelMath.h"

namespace qv::platform {

namespace {

constexpr std::uint32_t White = 0xffffffff;

// The sign depends on the order of the corners. Slope::Of keeps it, and there it cancels out, so
// either order gives the same slopes.
float SignedDoubleArea(const Triangle& triangle) {
    const Vector2 a = triangle[1].Position - triangle[0].Position;
    const Vector2 b = triangle[2].Position - triangle[0].Position;
    return a.x * b.y - a.y * b.x;
}

// A value across the triangle, at the centres of pixels.
class Plane {
public:
    template <class ValueOf>
    Plane(const Triangle& triangle, ValueOf valueOf)
        : _origin(triangle[0].Position - Vector2{0.5f, 0.5f}), _value(valueOf(triangle[0])),
          _slope(Slope::Of(triangle, _value, valueOf(triangle[1]), valueOf(triangle[2]))) {}

    // Kept within 0..`max`.
    int At(int x, int y, float max) const {
        // The origin was moved by half a pixel, so whole x and y stand for pixel centres.
        const float value = _value + _slope.PerY * (y - _origin.y) + _slope.PerX * (x - _origin.x);
        // With 0 as its first argument, std::max turns a value that is not a number into 0. The
        // half rounds to the nearest whole number.
        return static_cast<int>(std::min(std::max(0.0f, value + 0.5f), max));
    }

private:
    Vector2 _origin;
    float _value;
    // Declared last because its initializer reads `_value`.
    Slope _slope;
};

// Bilinear filtering; the edge pixels continue outside the bitmap.
class Sampler {
public:
    // Positions are counted in 1/256 of a texel, from the centre of the first one. At Uv.x = 0.5
    // and width 4 that is (2 - 0.5) * 256 = 384: halfway between texels 1 and 2. The pixels are
    // only pointed to, so the source must outlive the sampler.
    Sampler(const Triangle& triangle, const Bitmap& source)
        : _pixels(source.Pixels.data()), _width(source.Width), _maxU((source.Width - 1.0f) * pixel::Full),
          _maxV((source.Height - 1.0f) * pixel::Full),
          _u(triangle, [&](const ScreenVertex& v) { return (v.Uv.x * source.Width - 0.5f) * pixel::Full; }),
          _v(triangle, [&](const ScreenVertex& v) { return (v.Uv.y * source.Height - 0.5f) * pixel::Full; }) {}

    std::uint32_t operator()(int x, int y) const {
        using namespace pixel;
        const unsigned u = _u.At(x, y, _maxU);
        const unsigned v = _v.At(x, y, _maxV);
        const std::uint32_t* upper = _pixels + v / Full * _width + u / Full;
        // At the last row or column the fraction is 0, so the neighbour is the texel itself and
        // nothing outside the bitmap is read.
        const std::uint32_t* lower = upper + (v % Full ? _width : 0);
        const int next = u % Full ? 1 : 0;
        // Mixing four equal texels would give the same value, so this only saves work.
        if (upper[0] == upper[next] && upper[0] == lower[0] && upper[0] == lower[next])
            return upper[0];
        return Narrow(Mix(Mix(Widen(upper[0]), Widen(upper[next]), u % Full),
                          Mix(Widen(lower[0]), Widen(lower[next]), u % Full), v % Full));
    }

private:
    const std::uint32_t* _pixels;
    int _width;
    float _maxU;
    float _maxV;
    Plane _u;
    Plane _v;
};

// Multiplies a texel by the tint, which is either one colour or blended between the corners.
class Tinter {
public:
    explicit Tinter(const Triangle& triangle)
        : _first(triangle[0].Tint),
          _uniform(triangle[1].Tint == _first && triangle[2].Tint == _first), _channels{Channel(triangle, 0),
                                                                                        Channel(triangle, 8),
                                                                                        Channel(triangle, 16),
                                                                                        Channel(triangle, 24)} {}

    std::uint32_t operator()(std::uint32_t texel, int x, int y) const {
        if (_uniform)
            return _first == White ? texel : pixel::Multiply(texel, _first);
        // Alpha comes first because it caps the colours. Rounded separately, a colour could exceed
        // its alpha, and the sum in Over could then spill into the next channel.
        const std::uint32_t alpha = _channels[3].At(x, y, 255);
        const auto color = [&](int channel) { return _channels[channel].At(x, y, alpha) << 8 * channel; };
        return pixel::Multiply(texel, color(0) | color(1) | color(2) | alpha << 24);
    }

private:
    static Plane Channel(const Triangle& triangle, int shift) {
        return Plane(triangle, [shift](const ScreenVertex& v) { return static_cast<float>(v.Tint >> shift & 255); });
    }

    std::uint32_t _first;
    bool _uniform;
    std::array<Plane, 4> _channels;
};

// The first pixel whose centre is not before `edge`.
int FirstPixel(float edge, int min, int max) {
    // A centre right on an edge belongs to the span that starts there, not the one that ends
    // there: edge 2.5 gives 2, and 2.6 gives 3. Clamping comes before the conversion, so far-off
    // coordinates fit an int.
    return static_cast<int>(std::ceil(std::clamp<float>(edge - 0.5f, min, max)));
}

float EdgeAt(Vector2 top, Vector2 bottom, float y) {
    // The two heights must differ. Scan ensures it by only asking for a line that is at or below
    // `top` and above `bottom`.
    return Lerp(top.x, bottom.x, (y - top.y) / (bottom.y - top.y));
}

template <class Sample>
void Scan(Bitmap& target, const PixelBox& clip, const Triangle& triangle, const Sample sample) {
    std::array corners{triangle[0].Position, triangle[1].Position, triangle[2].Position};
    // With the corners sorted, an edge is computed from its upper end in both triangles that share
    // it, so both get the same x.
    std::ranges::sort(corners, {}, &Vector2::y);
    const auto [top, middle, bottom] = corners;
    const Tinter tint(triangle);

    const int endRow = FirstPixel(bottom.y, clip.Top, clip.Bottom);
    for (int y = FirstPixel(top.y, clip.Top, clip.Bottom); y < endRow; ++y) {
        const float line = y + 0.5f;
        const float longSide = EdgeAt(top, bottom, line);
        // The long side spans all rows, while the short side changes edges at the middle corner.
        const float shortSide = line < middle.y ? EdgeAt(top, middle, line) : EdgeAt(middle, bottom, line);
        std::uint32_t* row = &target.Pixels[y * target.Width];
        // Either side may be the left one, hence the larger x here and the smaller one for the
        // start.
        const int end = FirstPixel(std::max(longSide, shortSide), clip.Left, clip.Right);
        for (int x = FirstPixel(std::min(longSide, shortSide), clip.Left, clip.Right); x < end; ++x) {
            const std::uint32_t color = tint(sample(x, y), x, y);
            // Over would return an opaque colour unchanged, so the target need not be read.
            row[x] = pixel::Alpha(color) == 255 ? color : pixel::Over(color, row[x]);
        }
    }
}

} // namespace

Slope Slope::Of(const Triangle& triangle, float first, float second, float third) {
    const Vector2 a = triangle[1].Position - triangle[0].Position;
    const Vector2 b = triangle[2].Position - triangle[0].Position;
    const float area = SignedDoubleArea(triangle);
    // Solves for the plane through the three values. With corners (0, 0), (10, 0), (0, 10) and
    // values 0, 20, 0, the area term is 100 and PerX is 20 * 10 / 100 = 2.
    return {((second - first) * b.y - (third - first) * a.y) / area,
            ((third - first) * a.x - (second - first) * b.x) / area};
}

float AreaOf(const Triangle& triangle) {
    return std::abs(SignedDoubleArea(triangle)) / 2;
}

std::uint32_t ToPixel(Color color) {
    const auto unit = [](float value) { return std::min(std::max(0.0f, value), 1.0f); }; // Not a number: 0.
    // Colours are multiplied by alpha, and byte(1) yields alpha itself. Red at alpha 0.5 gives
    // 0x80000080, and a fully clear colour gives 0.
    const auto byte = [&](float value) { return static_cast<std::uint32_t>(unit(value) * unit(color.a) * 255 + 0.5f); };
    return byte(color.r) | byte(color.g) << 8 | byte(color.b) << 16 | byte(1) << 24;
}

void FillTriangle(Bitmap& target, const PixelBox& clip, const Triangle& triangle, const Bitmap* source) {
    // The sampler is a template argument, so an untextured triangle does no texture work.
    if (source)
        Scan(target, clip, triangle, Sampler(triangle, *source));
    else
        Scan(target, clip, triangle, [](int, int) { return White; });
}

} // namespace qv::platform
