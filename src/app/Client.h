#pragma once

#include "app/CommandLine.h"

#include <string>
#include <vector>

namespace qv {

// Runs the client with the command line's arguments and returns its exit code.
int RunClient(const std::vector<std::string>& arguments);

// The client's start in the current engine, in two halves, so that a tool can put in a back end of its own between
// them: its backends, its content and the line's server; then its managers, channels, the line's shortcuts and its
// first scene (or the line's). Each false, with the reason logged, when the client cannot start.
[[nodiscard]] bool InstallClient(const CommandLine& line);
[[nodiscard]] bool LaunchClient(const CommandLine& line);

} // namespace qv
