/*
 * Keeps named files under one root folder. Each operation resolves its name with `PathInside`
 * first, and a name that gives no path counts as absent or failed without touching a file. Failed
 * writes and deletes are also logged, while `Exists` and `Read` report only through their result.
 */
#include "platform/data/DataFolder.h"

#include "platform/base/Environment.h"
#include "platform/base/Log.h"

namespace qv::platform {

namespace fs = std::filesystem;

std::unique_ptr<DataFolder> DataFolder::CreateDefault() {
    auto temporary = std::make_unique<TempFolder>();
    auto folder = std::make_unique<DataFolder>(temporary->Path());
    // The folder owns the TempFolder whose path it uses, so the two live equally long.
    folder->_temporary = std::move(temporary);
    return folder;
}

std::optional<fs::path> DataFolder::UserLocation() {
    // The variable's path is used as it stands; only the XDG base gets a "quorvane" subfolder.
    if (const auto chosen = EnvironmentVariable("QUORVANE_DATA_DIR"))
        return *chosen;
    if (const auto data = UserBaseFolder("XDG_DATA_HOME", ".local/share"))
        return *data / "quorvane";
    return std::nullopt;
}

DataFolder::DataFolder(fs::path path) : _path(std::move(path)) {
    // A failure is logged and the object is still constructed.
    if (std::error_code error; !CreatePrivateFolders(_path, error))
        Log::Error("The data folder " + _path.string() + " cannot be created: " + error.message());
}

bool DataFolder::Exists(std::string_view name) const {
    std::error_code error;
    const auto file = PathInside(_path, name);
    return file && fs::exists(*file, error);
}

std::optional<std::string> DataFolder::Read(std::string_view name) const {
    const auto file = PathInside(_path, name);
    return file ? ReadFile(*file) : std::nullopt;
}

bool DataFolder::Write(std::string_view name, std::string_view bytes, FileAccess access) {
    if (const auto file = PathInside(_path, name); file && WriteFile(*file, bytes, access))
        return true;
    Log::Error("'" + std::string(name) + "' cannot be written in " + _path.string());
    return false;
}

bool DataFolder::Delete(std::string_view name) {
    std::error_code error;
    // `remove` returns false without an error when nothing was there, so deleting a missing file
    // succeeds.
    if (const auto file = PathInside(_path, name); file && (fs::remove(*file, error) || !error))
        return true;
    Log::Error("'" + std::string(name) + "' cannot be deleted from " + _path.string());
    return false;
}

} // namespace qv::platform
