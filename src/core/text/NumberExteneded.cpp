#include "core/text/NumberExteneded.h"

#include "platform/text/Localization.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace qv {

using namespace platform;

namespace {

constexpr int Thousand = 1'000;
constexpr int Million = 1'000'000;
constexpr int Billion = 1'000'000'000;
constexpr float LargestShortCount = 999;

// The single-precision quotient to three significant digits, halves upwards: what is rounded is the float's own value,
// so 1005 is 1K, since 1.005 as a float is 1.00499... The count stops at 999 rather than round up to the next unit.
std::string CountOf(int unit, int number) {
    const float quotient = static_cast<float>(number) / static_cast<float>(unit);
    const int perWhole = number / unit < 10 ? 100 : number / unit < 100 ? 10 : 1;
    // Exact in double: a float's 24 bits times a hundred.
    const double steps = std::round(static_cast<double>(quotient) * perWhole);
    return NumberExteneded::ToDecimalString(std::min(static_cast<float>(steps / perWhole), LargestShortCount));
}

} // namespace

std::string NumberExteneded::ToSepararedString(int number, std::string_view separator) {
    std::string digits = std::to_string(std::llabs(number));
    const std::size_t length = digits.size();
    for (const std::size_t tail : {3, 6})
        if (length > tail)
            digits.insert(length - tail, separator);
    return number < 0 ? "-" + digits : digits;
}

std::string NumberExteneded::ToSignedString(int number) {
    return (number > 0 ? "+" : "") + std::to_string(number);
}

std::string NumberExteneded::ToNamedString(int number) {
    if (number % Million == 0)
        return std::to_string(number / Million) + "M";
    if (number % Thousand == 0)
        return std::to_string(number / Thousand) + "K";
    return ToSepararedString(number, " ");
}

std::string NumberExteneded::ToShortString(int number) {
    if (number >= Billion)
        return CountOf(Billion, number) + "B";
    if (number >= Million)
        return CountOf(Million, number) + "M";
    if (number >= Thousand)
        return CountOf(Thousand, number) + "K";
    return std::to_string(number);
}

std::string NumberExteneded::ToDecimalString(float number) {
    char buffer[32];
    std::string text(buffer, std::to_chars(buffer, std::end(buffer), number, std::chars_format::general,
                                           std::numeric_limits<float>::digits10)
                                 .ptr);
    if (const std::size_t point = text.find('.'); point != text.npos)
        text.replace(point, 1, Service<Localization>().CurrentCulture().DecimalSeparator);
    return text;
}

} // namespace qv
