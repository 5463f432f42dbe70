/*
 * Checks how a RunLog, for as long as it lives, takes over the lines sent to Log: what reaches its
 * file, standard error and a sink that was set before it. Where a test needs the log gone again,
 * an inner scope or the loop body ends it, since its destruction gives the earlier output back.
 * The last test builds no log and checks how the default path follows from the environment.
 */
#include "platform/base/RunLog.h"
#include "platform/data/Files.h"
#include "platform/data/TempFolder.h"
#include "support/LogCapture.h"
#include "support/ScopedEnvironment.h"
#include "support/StreamCapture.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;
using testing::ElementsAre;
namespace fs = std::filesystem;

constexpr int StandardError = 2;

void LogOneOfEach(const std::string& run) {
    Log::Info(run + " info");
    Log::Warning(run + " warning");
    Log::Error(run + " error");
}

TEST(RunLogTest, TheFileHoldsEveryLineOfTheRunAndTheRunBeforeIsKept) {
    const TempFolder home;
    const fs::path file = home / "state/quorvane/quorvane.log";
    // Three runs are the fewest that show the kept file being replaced: the third moves "second"
    // to ".1", and "first" is gone without a ".2".
    for (const char* run : {"first", "second", "third"}) {
        const RunLog log(file, LogLevel::Error);
        EXPECT_EQ(log.Error(), "");
        // At level Error the error line still reaches standard error, so it is kept out of the
        // test's own output.
        const StreamCapture hidden(StandardError);
        LogOneOfEach(run);
    }
    EXPECT_EQ(ReadFile(file), "third info\nwarning: third warning\nerror: third error\n");
    EXPECT_EQ(ReadFile(file.string() + ".1"), "second info\nwarning: second warning\nerror: second error\n");
    EXPECT_FALSE(fs::exists(file.string() + ".2"));
    for (const fs::path& made : {file, fs::path(file.string() + ".1")})
        EXPECT_EQ(fs::status(made).permissions(), fs::perms(0600)) << made;
    for (const fs::path& made : {home / "state", file.parent_path()})
        EXPECT_EQ(fs::status(made).permissions(), fs::perms(0700)) << made;
}

TEST(RunLogTest, StandardErrorShowsTheLinesFromTheChosenLevelUp) {
    const std::pair<LogLevel, const char*> cases[] = {
        {LogLevel::Info, "run info\nwarning: run warning\nerror: run error\n"},
        {LogLevel::Warning, "warning: run warning\nerror: run error\n"},
        {LogLevel::Error, "error: run error\n"},
    };
    for (const auto& [shown, expected] : cases) {
        const TempFolder home;
        // Outlives the log below, so one text holds both what the run showed and the line that
        // follows it.
        StreamCapture errors(StandardError);
        {
            const RunLog log(home / "quorvane.log", shown);
            LogOneOfEach("run");
        }
        Log::Info("after the run"); // Standard error again, whole.
        EXPECT_EQ(errors.Text(), std::string(expected) + "after the run\n");
    }
}

// A test's capture sees the whole log, whatever standard error would show.
TEST(RunLogTest, TheSinkThatWasSetBeforeGetsEveryLineAndIsBackAfterTheRun) {
    const TempFolder home;
    LogCapture capture;
    {
        const RunLog log(home / "quorvane.log", LogLevel::Error);
        LogOneOfEach("run");
    }
    Log::Info("after");
    // The sink gets the bare text with the level apart; the "warning: " and "error: " prefixes
    // appear only in the file.
    EXPECT_THAT(capture.Lines(), ElementsAre("run info", "run warning", "run error", "after"));
    EXPECT_EQ(ReadFile(home / "quorvane.log"), "run info\nwarning: run warning\nerror: run error\n");
}

TEST(RunLogTest, WithoutAFileTheLinesStillGoOnAndTheReasonIsGiven) {
    const TempFolder home;
    ASSERT_TRUE(WriteFile(home / "file", ""));
    // A path below the plain file cannot be created, and no path at all stands for a user without
    // a known location.
    const std::pair<std::optional<fs::path>, const char*> cases[] = {
        {home / "file/quorvane.log", "Not a directory"},
        {std::nullopt, "HOME"},
    };
    for (const auto& [file, reason] : cases) {
        // Set before the log is built, because the log hands its lines on to the sink it finds.
        LogCapture capture;
        const RunLog log(file, LogLevel::Warning);
        EXPECT_THAT(log.Error(), testing::HasSubstr(reason));
        Log::Error("still here");
        EXPECT_TRUE(capture.Contains("still here"));
    }
}

TEST(RunLogTest, TheFileIsInTheStateFolderOfTheDesktopConventions) {
    ScopedEnvironment environment;
    environment.Set("HOME", "/h");
    environment.Set("XDG_STATE_HOME", std::nullopt);
    EXPECT_EQ(RunLog::UserLocation(), "/h/.local/state/quorvane/quorvane.log");
    // A relative path counts as unset, as the XDG base directory rules ask, so the folder under
    // HOME is used.
    environment.Set("XDG_STATE_HOME", "relative/state");
    EXPECT_EQ(RunLog::UserLocation(), "/h/.local/state/quorvane/quorvane.log");
    environment.Set("XDG_STATE_HOME", "/s");
    EXPECT_EQ(RunLog::UserLocation(), "/s/quorvane/quorvane.log");
    environment.Set("XDG_STATE_HOME", std::nullopt);
    environment.Set("HOME", std::nullopt);
    EXPECT_EQ(RunLog::UserLocation(), std::nullopt);
}

} // namespace
} // namespace qv::test
