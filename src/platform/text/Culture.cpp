/*
 * Writes dates in one of three built-in languages. `FormatDate` cuts the pattern into tokens,
 * checks whether a day number is among them and turns each token into text with the names of the
 * culture. The tables are constants, so the references that `Culture::Of` returns stay valid while
 * the program runs.
 */
#include "platform/text/Culture.h"

#include <algorithm>
#include <vector>

namespace qv::platform {

namespace {

// Serves as both the plain and the genitive list, as these names do not change beside a day.
constexpr Culture::Months EnglishMonths{"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};

constexpr Culture::Months GeorgianMonths{"იანვარი", "თებერვალი", "მარტი",      "აპრილი",    "მაისი",    "ივნისი",
                                         "ივლისი",  "აგვისტო",   "სექტემბერი", "ოქტომბერი", "ნოემბერი", "დეკემბერი"};

// In every culture the day names must start with Sunday and the months with January, because
// `FormatToken` indexes them by number.
constexpr Culture English{
    .EnglishName = "English",
    .DecimalSeparator = ".",
    .MonthNames = EnglishMonths,
    .GenitiveMonthNames = EnglishMonths,
    .ShortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
    .DayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
    .ShortDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
};

// The two month lists differ here: "январь" stands alone, but a date reads "5 января".
constexpr Culture Russian{
    .EnglishName = "Russian",
    .DecimalSeparator = ",",
    .MonthNames = {"январь", "февраль", "март", "апрель", "май", "июнь", "июль", "август", "сентябрь", "октябрь",
                   "ноябрь", "декабрь"},
    .GenitiveMonthNames = {"января", "февраля", "марта", "апреля", "мая", "июня", "июля", "августа", "сентября",
                           "октября", "ноября", "декабря"},
    .ShortMonthNames = {"янв", "фев", "мар", "апр", "май", "июн", "июл", "авг", "сен", "окт", "ноя", "дек"},
    .DayNames = {"воскресенье", "понедельник", "вторник", "среда", "четверг", "пятница", "суббота"},
    .ShortDayNames = {"Вс", "Пн", "Вт", "Ср", "Чт", "Пт", "Сб"},
};

constexpr Culture Georgian{
    .EnglishName = "Georgian",
    .DecimalSeparator = ",",
    .MonthNames = GeorgianMonths,
    .GenitiveMonthNames = GeorgianMonths,
    .ShortMonthNames = {"იან", "თებ", "მარ", "აპრ", "მაი", "ივნ", "ივლ", "აგვ", "სექ", "ოქტ", "ნოე", "დეკ"},
    .DayNames = {"კვირა", "ორშაბათი", "სამშაბათი", "ოთხშაბათი", "ხუთშაბათი", "პარასკევი", "შაბათი"},
    .ShortDayNames = {"კვი", "ორშ", "სამ", "ოთხ", "ხუთ", "პარ", "შაბ"},
};

// Cuts a pattern into runs of one character and quoted texts, which keep their opening quote only.
std::vector<std::string_view> SplitPattern(std::string_view pattern) {
    // "d 'of' MMMM" gives five tokens: "d", a space, "'of", a space and "MMMM".
    std::vector<std::string_view> tokens;
    while (!pattern.empty()) {
        const bool quoted = pattern[0] == '\'';
        // When no end is found, `substr` takes the rest, which covers both the last run and a
        // quote that is never closed.
        tokens.push_back(pattern.substr(0, quoted ? pattern.find('\'', 1) : pattern.find_first_not_of(pattern[0])));
        // `quoted` adds 1 to skip the closing quote. The minimum matters when that quote is
        // missing, since there is nothing more to remove.
        pattern.remove_prefix(std::min(tokens.back().size() + quoted, pattern.size()));
    }
    return tokens;
}

// Adds leading zeros but never cuts: 7 at width 2 gives "07", and 123 stays "123". The inner
// minimum keeps the unsigned subtraction from wrapping round.
std::string Padded(long long number, std::size_t width) {
    const std::string digits = std::to_string(number);
    return std::string(width - std::min(width, digits.size()), '0') + digits;
}

std::string FormatToken(const Culture& culture, DateTime time, std::string_view token, bool besideDay) {
    // `floor` rounds towards the past, so the time of day is not negative even for dates before
    // 1970.
    const auto midnight = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date(midnight);
    const std::chrono::hh_mm_ss clock(time - midnight);
    const unsigned month = static_cast<unsigned>(date.month());
    const std::size_t width = token.size();

    switch (token[0]) {
    case 'y':
        // One or two letters keep the last two digits of the year: for 2005, "yy" gives "05", "y"
        // gives "5" and "yyyy" gives "2005".
        return Padded(width <= 2 ? static_cast<int>(date.year()) % 100 : static_cast<int>(date.year()), width);
    case 'M': {
        const auto& fullNames = besideDay ? culture.GenitiveMonthNames : culture.MonthNames;
        // Three letters pick the short name and four or more the full one. Only the full name
        // depends on `besideDay`.
        const auto& names = width == 3 ? culture.ShortMonthNames : fullNames;
        return width <= 2 ? Padded(month, width) : std::string(names[month - 1]);
    }
    case 'd': {
        const auto& names = width == 3 ? culture.ShortDayNames : culture.DayNames;
        // `c_encoding` counts from Sunday as 0.
        return width <= 2 ? Padded(static_cast<unsigned>(date.day()), width)
                          : std::string(names[std::chrono::weekday(midnight).c_encoding()]);
    }
    case 'H':
        return Padded(clock.hours().count(), width);
    case 'm':
        return Padded(clock.minutes().count(), width);
    case 's':
        return Padded(clock.seconds().count(), width);
    case '\'':
        return std::string(token.substr(1));
    default:
        // Spaces, punctuation and letters without a case above come out as they stand.
        return std::string(token);
    }
}

} // namespace

const Culture& Culture::Of(std::string_view language) {
    // English needs no test, as it is also the answer for an unknown language. The match is exact,
    // so "russian" gives English.
    for (const Culture* culture : {&Russian, &Georgian})
        if (culture->EnglishName == language)
            return *culture;
    return English;
}

std::string Culture::FormatDate(DateTime time, std::string_view pattern) const {
    const auto tokens = SplitPattern(pattern);
    // Settled before any token is written, since the day may come after the month. Day names such
    // as "dddd" do not count: in Russian "d MMMM" takes the genitive, but "dddd, MMMM" does not.
    const bool hasDay = std::ranges::any_of(tokens, [](auto token) { return token == "d" || token == "dd"; });
    std::string text;
    for (const std::string_view token : tokens)
        text += FormatToken(*this, time, token, hasDay);
    return text;
}

} // namespace qv::platform
