#pragma once

#include <string>
#include <vector>

namespace qv {

// Runs the client with the command line's arguments and returns its exit code.
int RunClient(const std::vector<std::string>& arguments);

} // namespace qv
