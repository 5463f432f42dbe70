#include "app/CommandLine.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

TEST(CommandLineTest, NamesWhatIsWrong) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--frames"}, "--frames"},
        {{"--frames", "-1"}, "--frames"},
        {{"--frames", "3x"}, "--frames"},
        {{"--headless", "--fast"}, "'--fast'"},
    };
    for (const auto& [arguments, named] : cases)
        EXPECT_THAT(CommandLine::Parse(arguments).Error, testing::HasSubstr(named));
}

} // namespace
} // namespace qv::test
