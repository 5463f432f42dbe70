/*
 * Checks how the server's arguments become options or an error text, and how the device sign-in
 * key is read from a settings file. Parse is tried on plain argument lists, ReadDeviceSignInKey on
 * small files written to a temporary folder, and the last test follows FindSettings from a program
 * path to a key in the settings it finds.
 */
#include "server/ServerCommandLine.h"
#include "platform/data/TempFolder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace qv::test {
namespace {

using server::ServerCommandLine;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(ServerCommandLineTest, NamesWhatIsWrong) {
    // Each error needs only to contain the text beside it. Port 0 passes, so the second case still
    // complains of the missing folder, while 65536 is one above the largest port.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{}, "--data DIR is needed"},
        {{"--port", "0"}, "--data DIR is needed"},
        {{"--data"}, "--data needs a value"},
        {{"--data", "d", "--port", "65536"}, "--port needs a port number"},
        {{"--data", "d", "--port", "x"}, "--port needs a port number"},
        {{"--data", "d", "--port"}, "--port needs a value"},
        {{"--data", "d", "--password-rounds", "0"}, "--password-rounds"},
        {{"--data", "d", "--min-client-version", "1.2"}, "--min-client-version"},
        {{"--data", "d", "--scripted"}, "unknown option '--scripted'"},
    };
    for (const auto& [arguments, named] : cases)
        EXPECT_THAT(ServerCommandLine::Parse(arguments).Error, HasSubstr(named)) << testing::PrintToString(arguments);
}

TEST(ServerCommandLineTest, PortsRepeatAndOptionsReachTheServer) {
    const ServerCommandLine line = ServerCommandLine::Parse(
        {"--data", "d", "--port", "4000", "--port", "0", "--min-client-version", "1.2.3", "--password-rounds", "9"});
    EXPECT_EQ(line.Error, "");
    // Ports keep the order given and replace the default list; added to it, they would read 0,
    // 4000, 0.
    EXPECT_THAT(line.Options.Ports, ElementsAre(4000, 0));
    EXPECT_EQ(line.Options.DataFolder, "d");
    EXPECT_EQ(line.Options.MinClientVersion, "1.2.3");
    EXPECT_EQ(line.Options.PasswordRounds, 9);
    EXPECT_EQ(line.Options.Mode, server::ServerOptions::Mode::Demo);

    const ServerCommandLine plain = ServerCommandLine::Parse({"--data", "d"});
    EXPECT_THAT(plain.Options.Ports, ElementsAre(0));
    EXPECT_EQ(plain.Options.PasswordRounds, 600000);
    EXPECT_TRUE(ServerCommandLine::Parse({"--help"}).Help);
}

TEST(ServerCommandLineTest, TheDeviceKeyIsTheOneTheClientChoosesForItsEnvironment) {
    const platform::TempFolder folder;
    const auto file = folder.Path() / "Settings.json";
    // Each fragment brings its own trailing comma, so the empty one still leaves valid JSON, with
    // the environment absent. "prod" and 1 choose the release key; "dev", the unlisted 9 and an
    // absent value choose the dev key.
    const std::pair<const char*, const char*> cases[] = {
        {R"("BackendEnviroment": "dev",)", "dev-key"},
        {R"("BackendEnviroment": "prod",)", "release-key"},
        {R"("BackendEnviroment": 1,)", "release-key"},
        {R"("BackendEnviroment": 9,)", "dev-key"},
        {"", "dev-key"},
    };
    for (const auto& [environment, key] : cases) {
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the key is read; opening it again empties the file for the next case.
        std::ofstream(file) << "{" << environment
                            << R"("DeviceSignInKeyDev": "dev-key", "DeviceSignInKeyRelease": "release-key"})";
        std::string error;
        // On failure the error text stands in for the key, so a mismatch prints the reason.
        EXPECT_EQ(server::ReadDeviceSignInKey(file, error).value_or(error), key) << environment;
    }

    std::string error;
    // With "prod" chosen and only the dev key present, reading fails and does not fall back to the
    // other key.
    std::ofstream(file) << R"({"BackendEnviroment": "prod", "DeviceSignInKeyDev": "dev-key"})";
    EXPECT_FALSE(server::ReadDeviceSignInKey(file, error));
    EXPECT_THAT(error, HasSubstr("no device sign-in key"));
    EXPECT_FALSE(server::ReadDeviceSignInKey(folder.Path() / "missing.json", error));
    EXPECT_THAT(error, HasSubstr("cannot read"));
}

TEST(ServerCommandLineTest, TheClientsOwnSettingsAreFoundBesideTheProgram) {
    const auto found = server::FindSettings(std::filesystem::path(QV_BUILD_FOLDER) / "quorvane-server");
    ASSERT_TRUE(found);
    std::string error;
    const auto key = server::ReadDeviceSignInKey(*found, error);
    // Stops here without a key, as the next line dereferences it.
    ASSERT_TRUE(key) << error;
    EXPECT_EQ(key->size(), 64u);
}

} // namespace
} // namespace qv::test
