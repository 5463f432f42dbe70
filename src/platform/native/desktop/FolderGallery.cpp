#include "platform/native/desktop/FolderGallery.h"

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/data/Files.h"
#include "platform/text/Utf8.h"

namespace qv::platform {

namespace {

namespace fs = std::filesystem;

bool IsPicture(const fs::path& file) {
    const std::string extension = utf8::ToLower(file.extension().string());
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

std::optional<std::string> NewestPicture(const fs::path& folder) {
    std::optional<std::string> newest;
    auto newestTime = fs::file_time_type::min();
    std::error_code error, ignored;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (const auto time = entry->last_write_time(ignored); IsPicture(*entry) && time > newestTime) {
            newest = entry->path();
            newestTime = time;
        }
    }
    return newest;
}

// "shot.png", then "shot (2).png" and so on.
fs::path FreeName(const fs::path& wanted) {
    fs::path name = wanted;
    std::error_code ignored;
    for (int copy = 2; fs::exists(name, ignored); ++copy)
        name.replace_filename(wanted.stem().string() + " (" + std::to_string(copy) + ")" + wanted.extension().string());
    return name;
}

} // namespace

GalleryPermission FolderGallery::PickImage(const std::string&, const std::string&, PickCallback callback) {
    const auto picked = _pickedFile ? _pickedFile : NewestPicture(_folder);
    if (!picked)
        Log::Warning("There is no picture to pick: put one in " + _folder.string());
    Engine::Current().Post([=] { callback(picked); });
    return GalleryPermission::Granted;
}

void FolderGallery::SaveImage(const Bytes& file, const std::string& album, const std::string& fileName,
                              SaveCallback callback) {
    const auto albumFolder = PathInside(_folder, album);
    const auto wanted = albumFolder ? PathInside(*albumFolder, fileName) : std::nullopt;
    const std::string path = wanted ? FreeName(*wanted).string() : fileName;
    const bool saved = wanted && !file.empty() && WriteFile(path, ToText(file));
    Engine::Current().Post([=] { callback(saved, path); });
}

std::optional<Bytes> FolderGallery::Read(const std::string& path) const {
    std::error_code error;
    const auto file = fs::file_size(path, error) <= PhotoLimits.MaxBytes ? ReadFile(path) : std::nullopt;
    return file ? std::optional(ToBytes(*file)) : std::nullopt;
}

} // namespace qv::platform
