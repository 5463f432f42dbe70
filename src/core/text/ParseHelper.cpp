/*
 * Converts the back end's date texts to time points and back. Both readers compare the whole text
 * with a digit pattern first, and only then are numbers taken from fixed positions and checked for
 * range. The two differ in one step: the first removes a final "Z" before decoding, the second
 * does not, so there such a text ends as the fallback date.
 */
#include "core/text/ParseHelper.h"

#include "platform/Engine.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace qv {

using namespace platform;
using namespace std::chrono;

namespace {

// '0' stands for any digit.
constexpr std::string_view SecondsForm = "0000-00-00T00:00:00";
constexpr std::string_view ZuluForm = "0000-00-00T00:00:00Z";
constexpr std::string_view MicrosecondsForm = "0000-00-00T00:00:00.000000";

bool Matches(std::string_view text, std::string_view form) {
    return std::ranges::equal(text, form, [](char c, char f) { return f == '0' ? c >= '0' && c <= '9' : c == f; });
}

// Lengths must be equal too, so from here on each position that is read holds a digit and the
// result of `from_chars` needs no check.
std::optional<DateTime> Decode(std::string_view text) {
    const bool hasFraction = Matches(text, MicrosecondsForm);
    if (!hasFraction && !Matches(text, SecondsForm))
        return std::nullopt;
    const auto number = [text](std::size_t start, std::size_t length) {
        int value = 0;
        std::from_chars(text.data() + start, text.data() + start + length, value);
        return value;
    };
    const year_month_day date = year{number(0, 4)} / number(5, 2) / number(8, 2);
    const hours hour{number(11, 2)};
    const minutes minute{number(14, 2)};
    const seconds second{number(17, 2)};
    // The pattern lets any digits through, so 2023-02-30, the year 0, 24:00:00 and a leap second's
    // :60 are refused here.
    if (!date.ok() || date.year() < year{1} || hour >= days{1} || minute >= hours{1} || second >= minutes{1})
        return std::nullopt;
    return sys_days{date} + hour + minute + second + microseconds{hasFraction ? number(20, 6) : 0};
}

} // namespace

DateTime ParseHelper::DecodeDateTime(std::optional<std::string_view> value, DateTime defaultDate) {
    // Only an absent value means now; an empty text is present, matches no pattern and gives the
    // default.
    if (!value)
        return Service<Clock>().UtcNow();
    if (Matches(*value, ZuluForm))
        value->remove_suffix(1);
    return Decode(*value).value_or(defaultDate);
}

DateTime ParseHelper::DecodeDateTime(std::optional<std::string_view> value) {
    return value ? Decode(*value).value_or(FallbackDate) : Service<Clock>().UtcNow();
}

std::string ParseHelper::EncodeDateTime(DateTime value) {
    // `floor` rather than a cast, so that a moment before 1970 keeps its own day and a time of day
    // that is not negative. Fractions of a second are dropped.
    const sys_days day = floor<days>(value);
    const year_month_day date{day};
    const hh_mm_ss time{floor<seconds>(value - day)};
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

} // namespace qv
