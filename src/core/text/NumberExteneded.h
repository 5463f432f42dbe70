#pragma once

#include <string>
#include <string_view>

namespace qv {

// How counts, prices and rating changes are written.
class NumberExteneded {
public:
    // "1 234 567". There are never more than two separators, so a ten-digit number starts with four digits.
    static std::string ToSepararedString(int number, std::string_view separator);

    // "+7", "0", "-3".
    static std::string ToSignedString(int number);

    // Exact: "2M", "5K", "1 500".
    static std::string ToNamedString(int number);

    // Rounded to three digits: "999", "1.23K", "2.15B", with the current language's decimal separator.
    static std::string ToShortString(int number);

    // Without trailing zeros or the noise of a float's last bits, with the current language's decimal separator.
    static std::string ToDecimalString(float number);
};

} // namespace qv
