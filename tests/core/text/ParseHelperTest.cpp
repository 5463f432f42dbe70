#include "core/text/ParseHelper.h"
#include "support/Harness.h"

namespace qv::test {
namespace {

using namespace platform;
using namespace std::chrono;

using ParseHelperTest = Harness;

TEST_F(ParseHelperTest, DecodesTheKnownFormsAndFallsBackOnTheRest) {
    const DateTime time = sys_days{2023y / 5 / 1} + 10h + 20min + 30s;
    const DateTime given = sys_days{2000y / 1 / 1};
    const DateTime fixed = sys_days{2019y / 1 / 1} + 1h + 1min + 1s;
    const DateTime now = Service<Clock>().UtcNow();
    const struct {
        std::optional<std::string_view> Text;
        DateTime WithDefault;
        DateTime Without;
    } cases[] = {
        {"2023-05-01T10:20:30", time, time},
        {"2023-05-01T10:20:30Z", time, fixed},
        {"2023-05-01T10:20:30.123456", time + 123456us, time + 123456us},
        {"2023-05-01T10:20:30.123", given, fixed},
        {"2023-02-30T10:20:30", given, fixed},
        {"2023-05-01T24:00:00", given, fixed},
        {"2023-05-01 10:20:30", given, fixed},
        {"", given, fixed},
        {std::nullopt, now, now},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text.value_or("missing"));
        EXPECT_EQ(ParseHelper::DecodeDateTime(c.Text, given), c.WithDefault);
        EXPECT_EQ(ParseHelper::DecodeDateTime(c.Text), c.Without);
    }
    EXPECT_EQ(ParseHelper::EncodeDateTime(time + 999ms), "2023-05-01T10:20:30");
    EXPECT_EQ(ParseHelper::EncodeDateTime(ParseHelper::MinDate), "0001-01-01T00:00:00");
}

} // namespace
} // namespace qv::test
