/*
 * Keeps saved pictures in a map in memory and takes picks from a script, both subject to
 * `Permission`.
 */
#include "platform/native/fake/FakeGallery.h"

namespace qv::platform {

GalleryPermission FakeGallery::PickImage(const std::string& title, const std::string& mimeType, PickCallback callback) {
    Calls.push_back("PickImage " + title + ", " + mimeType);
    // Without permission the callback gets no path, just as for a cancel, and no scripted pick is
    // used up. The return value tells the two apart.
    if (Permission == GalleryPermission::Granted)
        Pick.Await(std::move(callback));
    else
        Engine::Current().Post([callback] { callback(std::nullopt); });
    return Permission;
}

void FakeGallery::SaveImage(const Bytes& file, const std::string& album, const std::string& fileName,
                            SaveCallback callback) {
    const std::string path = album + "/" + fileName;
    const bool saved = Permission == GalleryPermission::Granted;
    Calls.push_back("SaveImage " + path);
    // Stored before the callback is posted; a second save to the same path replaces the first.
    if (saved)
        Files[path] = file;
    Engine::Current().Post([=] { callback(saved, path); });
}

std::optional<Bytes> FakeGallery::Read(const std::string& path) const {
    const auto found = Files.find(path);
    return found == Files.end() ? std::nullopt : std::optional(found->second);
}

} // namespace qv::platform
