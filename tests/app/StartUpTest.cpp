/*
 * Runs the whole client in-process with command lines and checks what it leaves behind: exit code,
 * log lines, streams, files and their permissions. Each test gets a fresh temporary home, so a
 * first run finds no stored preferences, while a second run within the same test finds those of
 * the first. Several tests rely on that pair of runs to tell a default from a kept value.
 */
#include "app/Client.h"
#include "platform/data/Files.h"
#include "platform/data/Json.h"
#include "platform/data/SqliteStore.h"
#include "platform/data/TempFolder.h"
#include "support/LogCapture.h"
#include "support/ScopedEnvironment.h"
#include "support/StreamCapture.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;
using testing::AllOf;
using testing::HasSubstr;
namespace fs = std::filesystem;

constexpr int StandardOutput = 1;
constexpr int StandardError = 2;

// A user whose home holds nothing of the client's yet.
class StartUpTest : public testing::Test {
protected:
    StartUpTest() {
        // With these unset, the data and log folders fall back to places under HOME, which is what
        // the Store and LogFile paths below assume.
        for (const char* name : {"QUORVANE_DATA_DIR", "XDG_DATA_HOME", "XDG_STATE_HOME"})
            Environment.Set(name, std::nullopt);
        Environment.Set("HOME", Home.Path().string());
    }

    // Declared first because Store and LogFile are built from it. Members are destroyed in reverse
    // order, so the folder also outlives Environment.
    TempFolder Home;
    ScopedEnvironment Environment;
    const fs::path Store = Home / ".local/share/quorvane/store.db";
    const fs::path LogFile = Home / ".local/state/quorvane/quorvane.log";
};

TEST_F(StartUpTest, AHeadlessRunKeepsItsPreferencesInThePrivateDataFolder) {
    const LogCapture logs;

    EXPECT_EQ(RunClient({"--headless", "--frames", "2"}), 0);
    EXPECT_TRUE(logs.Contains("Data folder: " + Store.parent_path().string()));
    EXPECT_EQ(fs::status(Store).permissions(), fs::perms(0600));
    EXPECT_THAT(OpenSqliteStore(Store)->GetString("preferences"), HasSubstr("music volume 2"));
    for (const char* folder : {".local", ".local/share", ".local/share/quorvane", ".local/state/quorvane"})
        EXPECT_EQ(fs::status(Home / folder).permissions(), fs::perms(0700)) << folder;

    EXPECT_EQ(RunClient({"--headless"}), 0);
    // The capture spans both runs: the client starts twice, but only the first start finds no
    // preferences.
    EXPECT_EQ(logs.Count("SocialApi Manager Init"), 2);
    EXPECT_EQ(logs.Count("preferences is empty"), 1);
    EXPECT_THAT(logs.Lines(LogLevel::Error), testing::IsEmpty());
}

TEST_F(StartUpTest, ALanguageOnTheCommandLineIsChosenAndKept) {
    // A Russian locale makes sure that Georgian can come only from the option in the first run and
    // only from the store in the second.
    Environment.Set("LC_ALL", "ru_RU.UTF-8");
    const auto language = [&] {
        return Json::parse(OpenSqliteStore(Store)->GetString("preferences")).value("language", "");
    };
    EXPECT_EQ(RunClient({"--headless", "--language", "ka"}), 0);
    EXPECT_EQ(language(), "Georgian");
    EXPECT_EQ(RunClient({"--headless"}), 0);
    EXPECT_EQ(language(), "Georgian");
}

TEST_F(StartUpTest, StandardErrorShowsOnlyWarningsUnlessVerboseAndTheLogFileHoldsEveryLine) {
    {
        StreamCapture errors(StandardError);
        EXPECT_EQ(RunClient({"--headless"}), 0);
        EXPECT_EQ(errors.Text(), "");
    }
    // Has to be read before the next run, which moves this log to ".1" and starts a new one. A
    // missing file becomes an empty text and fails the match below.
    const std::string first = ReadFile(LogFile).value_or("");
    EXPECT_THAT(first, AllOf(HasSubstr("\nData folder: " + Store.parent_path().string() + "\n"),
                             HasSubstr("\nSocialApi Manager Init\n"), HasSubstr("Delete preferences.")));
    EXPECT_EQ(fs::status(LogFile).permissions(), fs::perms(0600));

    StreamCapture errors(StandardError);
    EXPECT_EQ(RunClient({"--headless", "-v"}), 0);
    const std::string verbose = errors.Text();
    EXPECT_THAT(verbose, AllOf(HasSubstr("\nData folder: "), HasSubstr("\nSocialApi Manager Init\n")));
    // A verbose run writes the same lines to both places, so the file equals the captured stream
    // exactly.
    EXPECT_EQ(ReadFile(LogFile), verbose);
    EXPECT_EQ(ReadFile(LogFile.string() + ".1"), first);

    StreamCapture failed(StandardError);
    EXPECT_EQ(RunClient({"--headless", "--scene", "lobby"}), 1);
    EXPECT_THAT(failed.Text(), testing::StartsWith("error: There is no scene 'lobby'; the scenes are:\n"));
}

TEST_F(StartUpTest, ADataFolderThatCannotBeMadeEndsTheRun) {
    // A plain file stands where a parent folder is needed, so creation fails with "Not a
    // directory" even for a user whom permissions would not stop.
    ASSERT_TRUE(WriteFile(Home / "file", ""));
    Environment.Set("QUORVANE_DATA_DIR", (Home / "file/data").string());
    const LogCapture logs;
    EXPECT_EQ(RunClient({"--headless"}), 1);
    EXPECT_THAT(logs.Lines(LogLevel::Error),
                testing::ElementsAre(AllOf(HasSubstr(Home / "file/data"), HasSubstr("Not a directory"))));
}

TEST_F(StartUpTest, TheAssetsFolderMayBeChosenAndAChoiceThatIsNoFolderIsSaid) {
    // The assets lie beside the running executable, which Linux names through this link; canonical
    // throws if they are absent.
    const fs::path beside = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
    const fs::path chosen = fs::canonical(beside);
    const std::pair<fs::path, std::string> cases[] = {
        {chosen, "Assets: " + chosen.string()},
        {Home / "absent", "QUORVANE_ASSETS names " + (Home / "absent").string() + ", which is not a folder"},
    };
    for (const auto& [folder, line] : cases) {
        Environment.Set("QUORVANE_ASSETS", folder.string());
        const LogCapture logs;
        // A bad choice is reported but does not end the run, so both cases exit with 0.
        EXPECT_EQ(RunClient({"--headless"}), 0) << folder;
        EXPECT_TRUE(logs.Contains(line)) << folder;
    }
}

TEST_F(StartUpTest, AClosedStreamFailsTheWriteButDoesNotKill) {
    {
        // Writing to a pipe with no reader raises SIGPIPE, which by default ends the process, so
        // reaching the next line at all is part of the test.
        StreamCapture errors(StandardError, StreamCapture::Into::ClosedPipe);
        EXPECT_EQ(RunClient({"--headless", "--verbose"}), 0);
    }
    EXPECT_TRUE(fs::exists(Store));
    // SQLite removes these side files when the last connection closes properly; their absence
    // shows that the store was closed despite the failed writes.
    for (const char* left : {"-wal", "-shm"})
        EXPECT_FALSE(fs::exists(Store.string() + left)) << left;

    for (const char* option : {"--help", "--version"}) {
        StreamCapture output(StandardOutput, StreamCapture::Into::ClosedPipe);
        // Here the printed text is the whole task, so failing to write it is an error, unlike lost
        // log lines above.
        EXPECT_EQ(RunClient({option}), 1) << option;
    }
}

TEST_F(StartUpTest, TheHelpNamesTheScenesTheEnvironmentAndTheExitCodes) {
    StreamCapture output(StandardOutput);
    EXPECT_EQ(RunClient({"--help"}), 0);
    const std::string help = output.Text();
    for (const char* named :
         {"\"start\"  (where the client starts)", "\"platform demo\"", "\"widgets demo\"", "\"popups demo\"",
          "QUORVANE_DATA_DIR", "XDG_DATA_HOME", "XDG_STATE_HOME", "QUORVANE_ASSETS", "LANG", "LC_ALL",
          "SDL_VIDEODRIVER", "--verbose", "Exit codes", "\n  2  "})
        EXPECT_THAT(help, HasSubstr(named));
    EXPECT_FALSE(fs::exists(Home / ".local")) << "asking for help made folders";
}

} // namespace
} // namespace qv::test
