#pragma once

#include "platform/time/Clock.h"

#include <array>
#include <string>
#include <string_view>

namespace qv::platform {

// How a language writes dates and numbers.
struct Culture {
    using Months = std::array<std::string_view, 12>;
    using Days = std::array<std::string_view, 7>; // Sunday first.

    std::string_view EnglishName;
    std::string_view DecimalSeparator;
    Months MonthNames;
    Months GenitiveMonthNames; // Used beside the day of the month.
    Months ShortMonthNames;
    Days DayNames;
    Days ShortDayNames;

    // By the language's English name; English for one that is not known.
    static const Culture& Of(std::string_view language);

    // For text that programs read.
    static const Culture& Invariant() { return Of("English"); }

    // Fields: yyyy yy, MMMM MMM MM M, dddd ddd dd d, HH H, mm m, ss s. Everything else is copied, and so is
    // whatever stands between single quotes.
    std::string FormatDate(DateTime time, std::string_view pattern) const;
};

} // namespace qv::platform
