/*
 * Checks the text helpers: UTF-8 handled by code point, numbered placeholders filled in, and dates
 * written in several languages. The tests share no state; literals go in and whole results are
 * compared, so one wrong byte, space or word ending fails.
 */
#include "platform/text/Culture.h"
#include "platform/text/Format.h"
#include "platform/text/Utf8.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;
using namespace std::chrono;

TEST(Utf8Test, CountsAndCutsWholeCodePoints) {
    // The code points take 1, 2, 3, 4 and 1 bytes, so an offset counted in bytes would cut one in
    // half.
    const std::string text = "aяა🂡z";
    EXPECT_EQ(utf8::Decode(text), U"aяა🂡z");
    EXPECT_EQ(utf8::Encode(U"aяა🂡z"), text);
    EXPECT_EQ(utf8::Length(text), 5u);
    EXPECT_EQ(utf8::Substring(text, 1, 3), "яა🂡");
    EXPECT_EQ(utf8::Substring(text, 4), "z");
    EXPECT_EQ(utf8::Substring(text, 9, 1), "");
}

TEST(Utf8Test, EachByteOfABrokenSequenceIsOneReplacement) {
    // Cut short, a stray trail byte, overlong, a surrogate, beyond the last code point.
    for (const std::string broken : {"\xE1\x83", "\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        // Four bad bytes give four marks, and the "z" after them must survive.
        const std::u32string replaced(broken.size(), U'\uFFFD');
        EXPECT_EQ(utf8::Decode(broken), replaced);
        EXPECT_EQ(utf8::Decode(broken + "z"), replaced + U"z");
    }
}

TEST(Utf8Test, ChangesTheCaseOfLatinAndCyrillic) {
    // × and ÷ lie 32 apart among the accented Latin letters, just as a pair of cases would, yet
    // must not turn into each other.
    EXPECT_EQ(utf8::ToUpper("az é ёая ії ანა ÷ 1{"), "AZ É ЁАЯ ІЇ ანა ÷ 1{");
    EXPECT_EQ(utf8::ToLower("AZ É ЁАЯ ІЇ ანა × 1["), "az é ёая ії ანა × 1[");
}

TEST(FormatTest, FillsPlaceholdersAndLeavesTheRest) {
    EXPECT_EQ(Format("{1} bids {0}, {1}!", -120, std::string("Anna")), "Anna bids -120, Anna!");
    EXPECT_EQ(Format("{0}{1}", "{1}", "x"), "{1}x");
    EXPECT_EQ(Format("{{0}} {{{0}}}", 7), "{0} {7}");
    // With one argument, index 1 has no value, so its placeholder stays as written.
    EXPECT_EQ(Format("{1} {} %{size} {0", 7), "{1} {} %{size} {0");
}

TEST(CultureTest, FormatsDatesInEachLanguage) {
    const DateTime time = sys_days{2024y / 3 / 5} + 14h + 7min + 9s + 999ms;
    // Russian puts the month in the genitive beside a day number (марта) and in the nominative
    // without one (март). An unknown language gets English names.
    const struct {
        const char* Language;
        const char* Pattern;
        const char* Text;
    } cases[] = {
        {"English", "d MMMM yyyy", "5 March 2024"},
        {"Russian", "d MMMM yyyy", "5 марта 2024"},
        {"Russian", "MMMM yyyy", "март 2024"},
        {"Russian", "dddd, MMMM", "вторник, март"},
        {"Georgian", "dddd d MMMM", "სამშაბათი 5 მარტი"},
        {"None", "ddd MMM  d HH:mm:ss", "Tue Mar  5 14:07:09"},
        {"English", "dd.MM.yyyy", "05.03.2024"},
        {"English", "yy-M'day'H'", "24-3day14"},
    };
    for (const auto& [language, pattern, text] : cases)
        EXPECT_EQ(Culture::Of(language).FormatDate(time, pattern), text);
}

} // namespace
} // namespace qv::test
