/*
 * Checks how Options::Parse turns command line words into settings. Parse reports trouble through
 * the Error text, which stays empty on success, so the tests compare that text and the fields.
 */
#include "selfplay/Options.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using selfplay::Options;
using namespace testing;

TEST(SelfPlayOptionsTest, ReadsEveryOption) {
    const Options options = Options::Parse({"--games", "2000", "--seed", "18446744073709551615", "--reload-every", "7",
                                            "--trace", "t.jsonl", "--saves", "s.jsonl", "--quiet", "--timeline"});
    EXPECT_EQ(options.Error, "");
    EXPECT_EQ(options.Games, 2000u);
    // This is the largest unsigned 64-bit number, so the seed must not pass through a signed or
    // floating type.
    EXPECT_EQ(options.Seed, 18446744073709551615u);
    EXPECT_EQ(options.ReloadEvery, 7);
    EXPECT_EQ(options.Trace, "t.jsonl");
    EXPECT_EQ(options.Saves, "s.jsonl");
    EXPECT_TRUE(options.Quiet && options.Timeline && !options.Help);

    const Options defaults = Options::Parse({});
    EXPECT_EQ(defaults.Error, "");
    EXPECT_EQ(defaults.Games, 1u);
    // 0 is the value when the option is absent; given on the command line, 0 is refused.
    EXPECT_EQ(defaults.ReloadEvery, 0);
    EXPECT_TRUE(Options::Parse({"--help"}).Help && Options::Parse({"-h"}).Help);
}

TEST(SelfPlayOptionsTest, SaysWhatIsWrong) {
    // Covers text, signs, trailing letters, empty values and a seed too large for 64 bits. An
    // option at the end has no value to take, as in "--quiet --trace". With several mistakes the
    // first one is reported: "--bogus" wins over the later "--games x".
    const struct {
        std::vector<std::string> Arguments;
        const char* Error;
    } cases[] = {
        {{"--games", "abc"}, "--games needs a whole number, 1 or more, not 'abc'"},
        {{"--games", "-1"}, "--games needs a whole number, 1 or more, not '-1'"},
        {{"--games", "0"}, "--games needs a whole number, 1 or more, not '0'"},
        {{"--games", "12x"}, "--games needs a whole number, 1 or more, not '12x'"},
        {{"--games", ""}, "--games needs a whole number, 1 or more, not ''"},
        {{"--seed", "-3"}, "--seed needs a whole number, 0 or more, not '-3'"},
        {{"--seed", "99999999999999999999"}, "--seed needs a whole number, 0 or more, not '99999999999999999999'"},
        {{"--reload-every", "0"}, "--reload-every needs a whole number, 1 or more, not '0'"},
        {{"--reload-every", "-5"}, "--reload-every needs a whole number, 1 or more, not '-5'"},
        {{"--games"}, "--games needs a value"},
        {{"--quiet", "--trace"}, "--trace needs a value"},
        {{"--fast"}, "unknown option '--fast'"},
        {{"10"}, "unknown option '10'"},
        {{"--games", "5", "--bogus", "--games", "x"}, "unknown option '--bogus'"},
    };
    // The first argument in the message tells which case failed.
    for (const auto& c : cases)
        EXPECT_EQ(Options::Parse(c.Arguments).Error, c.Error) << c.Arguments.front();
}

} // namespace
} // namespace qv::test
