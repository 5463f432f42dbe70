#include "core/text/NumberExteneded.h"
#include "core/text/StringExtended.h"
#include "platform/text/Localization.h"
#include "support/Harness.h"

#include <climits>
#include <set>

namespace qv::test {
namespace {

using namespace platform;

using TextUtilitiesTest = Harness;

TEST_F(TextUtilitiesTest, NumbersInEachForm) {
    const struct {
        int Number;
        const char *Separated, *Named, *Short, *Signed;
    } cases[] = {
        {0, "0", "0M", "0", "0"},
        {999, "999", "999", "999", "+999"},
        {1000, "1__000", "1K", "1K", "+1000"},
        {1125, "1__125", "1 125", "1.13K", "+1125"},
        // The float's own value is rounded: 1.005 as a float is 1.00499..., and 2.005 is 2.00500...
        {1005, "1__005", "1 005", "1K", "+1005"},
        {1015, "1__015", "1 015", "1.01K", "+1015"},
        {2005, "2__005", "2 005", "2.01K", "+2005"},
        {1005000, "1__005__000", "1005K", "1M", "+1005000"},
        {1234, "1__234", "1 234", "1.23K", "+1234"},
        {1500, "1__500", "1 500", "1.5K", "+1500"},
        {9999, "9__999", "9 999", "10K", "+9999"},
        {12345, "12__345", "12 345", "12.3K", "+12345"},
        {999500, "999__500", "999 500", "999K", "+999500"},
        {1500000, "1__500__000", "1500K", "1.5M", "+1500000"},
        {2000000, "2__000__000", "2M", "2M", "+2000000"},
        {999999999, "999__999__999", "999 999 999", "999M", "+999999999"},
        {INT_MAX, "2147__483__647", "2147 483 647", "2.15B", "+2147483647"},
        {-123, "-123", "-123", "-123", "-123"},
        {-5000, "-5__000", "-5K", "-5000", "-5000"},
        {-123456, "-123__456", "-123 456", "-123456", "-123456"},
        {INT_MIN, "-2147__483__648", "-2147 483 648", "-2147483648", "-2147483648"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberExteneded::ToSepararedString(c.Number, "__"), c.Separated);
        EXPECT_EQ(NumberExteneded::ToNamedString(c.Number), c.Named);
        EXPECT_EQ(NumberExteneded::ToShortString(c.Number), c.Short);
        EXPECT_EQ(NumberExteneded::ToSignedString(c.Number), c.Signed);
    }
    Service<Localization>().SetCurrentLanguage("Russian");
    EXPECT_EQ(NumberExteneded::ToShortString(1234), "1,23K");
}

TEST_F(TextUtilitiesTest, CapitalsCountInCharactersNotBytes) {
    const std::array<const char*, 3> cases[] = {{"hELLO", "Hello", "HELLO"},
                                                {"яРОСЛАВ", "Ярослав", "ЯРОСЛАВ"},
                                                {"1st TRY", "1st try", "1st TRY"},
                                                {"", "", ""}};
    for (const auto& [text, capitalized, firstUpper] : cases) {
        EXPECT_EQ(StringExtended::Capitalize(text), capitalized);
        EXPECT_EQ(StringExtended::FirstCharToUpper(text), firstUpper);
    }
}

TEST_F(TextUtilitiesTest, Base64CarriesUtf8AndReportsBrokenInput) {
    EXPECT_EQ(StringExtended::Base64Encode("Да"), "0JTQsA==");
    EXPECT_EQ(StringExtended::Base64Decode("0JTQsA=="), "Да");
    EXPECT_EQ(StringExtended::Base64Decode("Qf8="), "A\uFFFD");
    EXPECT_EQ(StringExtended::Base64Decode("0JTQsA"), std::nullopt);
}

TEST_F(TextUtilitiesTest, RandomStringsUseAllLettersAndDigits) {
    EXPECT_EQ(StringExtended::RandomString(0), "");
    const std::string text = StringExtended::RandomString(2000);
    EXPECT_EQ(text.size(), 2000u);
    EXPECT_TRUE(std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c); }));
    EXPECT_EQ(std::set(text.begin(), text.end()).size(), 62u);
}

} // namespace
} // namespace qv::test
