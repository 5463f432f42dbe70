#pragma once

#include "platform/data/KeyValueStore.h"

#include <filesystem>

namespace qv::platform {

// Opens the store kept in an SQLite file that only the user can read; it also saves when it is destroyed.
// A file that is corrupt or unreadable is moved aside and a new one started; one found damaged after its rows were
// read, by a check at open or by a save, too, and the values in memory are written to the new one. If no file can be
// had at all, the store works in memory and its saves fail. The log says which.
std::unique_ptr<KeyValueStore> OpenSqliteStore(const std::filesystem::path& file);

} // namespace qv::platform
