/*
 * Settles the data folder first, finding its place and creating it, and installs the engine's
 * services after that. A failure therefore returns before the engine has been touched.
 */
#include "app/UserData.h"

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/data/DataFolder.h"
#include "platform/data/Files.h"
#include "platform/data/SqliteStore.h"
#include "platform/text/Localization.h"

namespace qv {

using namespace platform;

bool InstallUserData() {
    const auto folder = DataFolder::UserLocation();
    if (!folder) {
        Log::Error("There is no place for the data folder: set HOME, XDG_DATA_HOME or QUORVANE_DATA_DIR");
        return false;
    }
    if (std::error_code error; !CreatePrivateFolders(*folder, error)) {
        Log::Error("The data folder " + folder->string() + " cannot be made: " + error.message());
        return false;
    }
    Log::Info("Data folder: " + folder->string());

    Engine& engine = Engine::Current();
    engine.Install<DataFolder>(std::make_unique<DataFolder>(*folder));
    // The store's file lies in the folder made above, so it cannot be opened any earlier.
    engine.Install<KeyValueStore>(OpenSqliteStore(*folder / "store.db"));
    engine.Install<Localization>(std::make_unique<Localization>(Localization::DetectSystemLanguage()));
    return true;
}

} // namespace qv
