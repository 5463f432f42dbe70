/*
 * Feeds argument lists to CommandLine::Parse and checks the fields of the result. Parse reports a
 * bad command line in Error, which stays empty on success. Options that were not given leave their
 * optional fields empty, so a caller can tell "not asked for" from a chosen value. No client is
 * started here, and the cases share no state.
 */
#include "app/CommandLine.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

// Each pair holds the arguments and a part of the message that must name the culprit; the rest of
// the wording is free to change. The server cases show how narrow that option is: plain http with
// its scheme written out, a host of this machine, and no path beyond a slash. A bare word without
// a scheme counts as an unknown option, not as a link.
TEST(CommandLineTest, NamesWhatIsWrong) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--frames"}, "--frames"},
        {{"--frames", "-1"}, "--frames"},
        {{"--frames", "3x"}, "--frames"},
        {{"--headless", "--fast"}, "'--fast'"},
        {{"--server"}, "--server needs a value"},
        {{"--server", "https://127.0.0.1:4000/"}, "--server takes a plain http address"},
        {{"--server", "http://example.com:4000/"}, "'http://example.com:4000/'"},
        {{"--server", "http://10.0.0.1:4000/"}, "--server"},
        {{"--server", "http://[::1]:4000/"}, "--server"},
        {{"--server", "http://127.0.0.1:4000/api"}, "--server"},
        {{"--server", "127.0.0.1:4000"}, "--server"},
        {{"quorvane://a/invite?data=1", "--link", "quorvane://b"}, "only one link"},
        {{"link"}, "unknown option 'link'"},
        {{"--language"}, "--language needs a value"},
        {{"--language", "de"}, "--language takes ru, en or ka: 'de'"},
        {{"--language", "Russian"}, "--language"},
    };
    for (const auto& [arguments, named] : cases)
        EXPECT_THAT(CommandLine::Parse(arguments).Error, testing::HasSubstr(named));
}

// The desktop entry starts "quorvane %u": a clicked link comes as a bare argument.
TEST(CommandLineTest, ALinkComesAfterTheOptionOrBare) {
    // The link holds "?" and "=" of its own, and must come through unchanged, not split at them.
    const std::string link = "quorvane://link.quorvane.example/invite?data=e30=";
    // The first element spells out its type because the list's type is deduced from it; the braces
    // after it have none of their own.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--link", link}, {link}, {"--headless", link, "--frames", "3"}}) {
        const CommandLine line = CommandLine::Parse(arguments);
        EXPECT_EQ(line.Error, "");
        EXPECT_EQ(line.LaunchLink, link);
    }
    EXPECT_EQ(CommandLine::Parse({}).LaunchLink, "");
}

TEST(CommandLineTest, AServerOfThisMachineTakesThePlaceOfTheList) {
    // The closing slash is optional, and an address without a port gets 80, the default of http.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"http://127.0.0.1:4123/", "127.0.0.1", 4123},
        {"http://127.0.0.2:5000", "127.0.0.2", 5000},
        {"http://localhost/", "localhost", 80},
    };
    for (const auto& [address, host, port] : cases) {
        const CommandLine line = CommandLine::Parse({"--headless", "--server", address});
        EXPECT_EQ(line.Error, "") << address;
        ASSERT_TRUE(line.Server) << address;
        EXPECT_EQ(line.Server->scheme, "http://") << address;
        EXPECT_EQ(line.Server->host, host) << address;
        EXPECT_EQ(line.Server->port, port) << address;
        EXPECT_TRUE(line.Server->isDefault) << address;
    }
    // Without the option there is no server at all, not an empty one, so the usual list stays in
    // use.
    EXPECT_FALSE(CommandLine::Parse({"--headless"}).Server);
}

TEST(CommandLineTest, ALanguageIsNamedByItsCode) {
    const std::pair<const char*, QLanguage> cases[] = {
        {"ru", QLanguage::Russian}, {"en", QLanguage::English}, {"ka", QLanguage::Georgian}};
    for (const auto& [code, language] : cases)
        EXPECT_EQ(CommandLine::Parse({"--language", code}).Language, language) << code;
    // No option leaves the language unset and does not fall back to one of the three.
    EXPECT_FALSE(CommandLine::Parse({"--headless"}).Language);
}

TEST(CommandLineTest, SinglePlayerStartsANewGameUnlessContinueFollows) {
    // The value after --single-player is optional: "continue" is consumed as its value, while
    // another option in that place means "new" and is still parsed for itself.
    const std::pair<std::vector<std::string>, std::optional<std::string>> cases[] = {
        {{"--headless"}, std::nullopt},
        {{"--single-player"}, "new"},
        {{"--single-player", "continue"}, "continue"},
        {{"--single-player", "--headless"}, "new"},
        {{"--scene", "game play", "--single-player", "continue", "--frames", "3"}, "continue"},
    };
    for (const auto& [arguments, game] : cases) {
        const CommandLine line = CommandLine::Parse(arguments);
        EXPECT_EQ(line.Error, "") << arguments.size();
        EXPECT_EQ(line.SinglePlayer, game) << arguments.size();
    }
    // The option that follows must not be swallowed as the value, nor may the parser lose its
    // place after "continue": Headless and Frames prove both.
    EXPECT_TRUE(CommandLine::Parse({"--single-player", "--headless"}).Headless);
    EXPECT_EQ(CommandLine::Parse({"--scene", "game play", "--single-player", "continue", "--frames", "3"}).Frames, 3);
}

TEST(CommandLineTest, ARatingGameIsAskedForAloneAndTheHelpListsIt) {
    EXPECT_FALSE(CommandLine::Parse({"--headless"}).RatingGame);
    const CommandLine line = CommandLine::Parse({"--rating-game", "--headless", "--frames", "600"});
    EXPECT_EQ(line.Error, "");
    EXPECT_TRUE(line.RatingGame);
    // The two options start different games, so giving both is an error and neither silently wins.
    EXPECT_EQ(CommandLine::Parse({"--rating-game", "--single-player"}).Error,
              "--rating-game and --single-player exclude each other");
    // The spaces are part of the match, so this also pins the indent and the column of the help
    // text.
    EXPECT_THAT(CommandLine::Usage({}, "start"), testing::HasSubstr("  --rating-game      after the sign-in"));
}

} // namespace
} // namespace qv::test
