#pragma once

#include <string>

namespace qv::platform {

// A random text of hex digits that the data folder keeps in a file only the user can read; made on first use. When
// it cannot be kept, `what` names it in an error line and a new one serves for this run only.
std::string ReadOrMakeSecret(const std::string& fileName, const std::string& what, int digits = 32);

} // namespace qv::platform
