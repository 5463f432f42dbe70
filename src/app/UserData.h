#pragma once

namespace qv {

// Gives the engine the user's real data folder, store and system language. False, with an error in the log, when the
// environment names no place for the folder or it cannot be made.
[[nodiscard]] bool InstallUserData();

} // namespace qv
