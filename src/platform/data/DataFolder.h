#pragma once

#include "platform/data/Files.h"
#include "platform/data/TempFolder.h"

#include <memory>

namespace qv::platform {

// The application's persistent data folder. Names are relative to it; one that would lead outside names no file.
class DataFolder {
public:
    // A temporary folder that goes with the engine.
    static std::unique_ptr<DataFolder> CreateDefault();

    // $QUORVANE_DATA_DIR, else "quorvane" in $XDG_DATA_HOME or ~/.local/share; none when the environment names no home
    // either.
    static std::optional<std::filesystem::path> UserLocation();

    // A folder that does not exist yet is created, open to the user alone, and so are the missing ones above it.
    explicit DataFolder(std::filesystem::path path);

    const std::filesystem::path& Path() const { return _path; }

    bool Exists(std::string_view name) const;
    std::optional<std::string> Read(std::string_view name) const;

    // Creates the file or replaces all it held. A failure is logged.
    bool Write(std::string_view name, std::string_view bytes, FileAccess access = FileAccess::Normal);

    // True when the file is gone, also if it never was there. A failure is logged.
    bool Delete(std::string_view name);

private:
    std::filesystem::path _path;
    std::unique_ptr<TempFolder> _temporary;
};

} // namespace qv::platform
