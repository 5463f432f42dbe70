/*
 * Creates a uniquely named folder under the system's temporary directory and deletes it with all
 * its contents on destruction; without such a folder the program aborts.
 */
#include "platform/data/TempFolder.h"

#include "platform/base/Log.h"

#include <cstdlib>

namespace qv::platform {

TempFolder::TempFolder() {
    std::error_code error;
    std::string pattern = std::filesystem::temp_directory_path(error) / "quorvane-XXXXXX";
    if (error || !::mkdtemp(pattern.data())) {
        Log::Error("No temporary folder could be created");
        std::abort();
    }
    _path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace qv::platform
