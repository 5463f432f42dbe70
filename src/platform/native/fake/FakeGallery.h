#pragma once

#include "platform/native/Gallery.h"
#include "platform/native/fake/ScriptedReply.h"

#include <map>

namespace qv::platform {

class FakeGallery : public Gallery {
public:
    using Interface = Gallery;

    CallList Calls;
    GalleryPermission Permission = GalleryPermission::Granted; // Without it, picks and saves fail.

    // By path. A saved picture is at "<album>/<file name>".
    std::map<std::string, Bytes> Files;

    // The path the user picks, or none for a cancel.
    ScriptedReply<std::optional<std::string>> Pick;

    GalleryPermission PickImage(const std::string& title, const std::string& mimeType, PickCallback callback) override;
    void SaveImage(const Bytes& file, const std::string& album, const std::string& fileName,
                   SaveCallback callback) override;

protected:
    std::optional<Bytes> Read(const std::string& path) const override;
};

} // namespace qv::platform
