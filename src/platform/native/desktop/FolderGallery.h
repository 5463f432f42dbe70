#pragma once

#include "platform/native/Gallery.h"

#include <filesystem>

namespace qv::platform {

// A folder as the gallery, with a sub-folder for each album. A save never replaces a picture that is there.
class FolderGallery : public Gallery {
public:
    // The user "picks" `pickedFile`; without one, the newest PNG or JPEG file directly in the folder.
    explicit FolderGallery(std::filesystem::path folder, std::optional<std::string> pickedFile = std::nullopt)
        : _folder(std::move(folder)), _pickedFile(std::move(pickedFile)) {}

    GalleryPermission PickImage(const std::string& title, const std::string& mimeType, PickCallback callback) override;
    void SaveImage(const Bytes& file, const std::string& album, const std::string& fileName,
                   SaveCallback callback) override;

private:
    std::optional<Bytes> Read(const std::string& path) const override;

    std::filesystem::path _folder;
    std::optional<std::string> _pickedFile;
};

} // namespace qv::platform
