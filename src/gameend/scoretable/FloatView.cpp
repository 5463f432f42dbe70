/*
 * Shows an integer as a number with one decimal, built from up to six images. Layout turns the
 * value into glyph names and positions for its sign and length, and Set applies them to the images
 * in order, hiding the rest.
 */
#include "gameend/scoretable/FloatView.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace qv {

using namespace platform;

namespace {

struct Glyph {
    std::string Name;
    Vector2 Position;
};

std::string DigitName(long long digit) {
    return "p_" + std::to_string(digit);
}

// The pictures from num0 on; an empty name hides its image.
std::vector<Glyph> Layout(int num) {
    // Widened before taking the absolute value, since that of the smallest int doesn't fit an int.
    const long long m = std::llabs(static_cast<long long>(num));
    // The value is in hundredths and its last digit is dropped, not rounded: 1234 gives the digits
    // 1, 2, comma, 3, and 57 gives 0, comma, 5.
    const std::string decimal = DigitName((m % 100) / 10);
    const std::string first = DigitName(m < 100 ? 0 : m / 100);
    const std::string d1 = DigitName((m % 100000) / 10000), d2 = DigitName((m % 10000) / 1000),
                      d3 = DigitName((m % 1000) / 100);
    const std::string comma = "p_zpt", minus = "minus";
    if (num >= 0) {
        // The empty first glyph keeps num0 for the minus sign, so digits use the same images with
        // either sign; only their positions shift.
        if (m <= 999)
            return {{}, {first, {-17.15f, 0}}, {comma, {-6.16f, -7}}, {decimal, {4.72f, 0}}};
        if (m <= 9999)
            return {{}, {d2, {-22.1f, 0}}, {d3, {-4.85f, 0}}, {comma, {3.3f, -7.5f}}, {decimal, {13.88f, 0}}};
        return {{},
                {d1, {-28.33f, 0}},
                {d2, {-15.5f, 0}},
                {d3, {1.78f, 0}},
                {comma, {9.93f, -7.5f}},
                {decimal, {21.25f, 0}}};
    }
    if (m <= 999)
        return {{minus, {-25.55f, 0}}, {first, {-10.65f, 0}}, {comma, {0.46f, -7}}, {decimal, {11.22f, 0}}};
    if (m <= 9999)
        return {
            {minus, {-30.6f, 0}}, {d2, {-15.6f, 0}}, {d3, {-1.65f, 0}}, {comma, {9.8f, -7.5f}}, {decimal, {20.38f, 0}}};
    return {{minus, {-36.83f, 0}}, {d1, {-21.83f, 0}},       {d2, {-9, 0}},
            {d3, {8.28f, 0}},      {comma, {16.43f, -7.5f}}, {decimal, {27.75f, 0}}};
}

} // namespace

std::array<Image*, 6> FloatView::Images() const {
    return {num0, num1, num2, num3, num4, num5};
}

void FloatView::Set(int num, int imageIndex) {
    const std::vector<Glyph> glyphs = Layout(num);
    const auto images = Images();
    for (std::size_t i = 0; i < images.size(); ++i) {
        Image* image = images[i];
        if (!image)
            continue;
        // Shorter layouts leave images over: 250 yields four glyphs, so num4 and num5 are hidden
        // along with the empty num0.
        const bool shown = i < glyphs.size() && !glyphs[i].Name.empty();
        image->GetGameObject().SetActive(shown);
        if (!shown)
            continue;
        image->GetRectTransform()->AnchoredPosition = glyphs[i].Position;
        image->SetSprite(Sprites ? Sprites->GetSprite(glyphs[i].Name, imageIndex) : nullptr);
        // Must follow SetSprite, as the size is taken from the new picture.
        image->SetNativeSize();
    }
}

void FloatView::SetOpacity(float value) {
    // Hidden images are included, so one that a later Set shows already has this opacity; Set
    // itself leaves colours alone.
    for (Image* image : Images())
        if (image)
            image->SetColor({1, 1, 1, value});
}

} // namespace qv
