#include "app/Client.h"
#include "platform/data/SqliteStore.h"
#include "platform/data/TempFolder.h"
#include "support/LogCapture.h"
#include "support/ScopedEnvironment.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;

TEST(StartUpTest, AHeadlessRunKeepsItsPreferencesInThePrivateDataFolder) {
    const TempFolder home;
    const auto store = home / "quorvane/store.db";
    ScopedEnvironment environment;
    environment.Set("QUORVANE_DATA_DIR", std::nullopt);
    environment.Set("XDG_DATA_HOME", home.Path().string());
    const LogCapture logs;

    EXPECT_EQ(RunClient({"--headless", "--frames", "2"}), 0);
    EXPECT_TRUE(logs.Contains("Data folder: " + store.parent_path().string()));
    EXPECT_EQ(std::filesystem::status(store).permissions(), std::filesystem::perms(0600));
    EXPECT_THAT(OpenSqliteStore(store)->GetString("preferences"), testing::HasSubstr("music volume 2"));

    EXPECT_EQ(RunClient({"--headless"}), 0);
    EXPECT_EQ(logs.Count("SocialApi Manager Init"), 2);
    EXPECT_EQ(logs.Count("preferences is empty"), 1);
    EXPECT_THAT(logs.Lines(LogLevel::Error), testing::IsEmpty());
}

} // namespace
} // namespace qv::test
