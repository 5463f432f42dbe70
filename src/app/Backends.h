#pragma once

#include "app/CommandLine.h"

namespace qv {

// Gives the current engine the real backends that this run needs; the rest keep their headless defaults.
// False, with the reason in the log, when the client cannot run.
[[nodiscard]] bool InstallBackends(const CommandLine& line);

} // namespace qv
