/*
 * Brings a picture from the device's gallery to the code that asked for it. `Pick` stores the
 * callback before it sends the request. The answer arrives in `ImageLoaded`, which loads the file
 * as a texture and passes it to the stored callback.
 */
#include "core/gallery/ImagePicker.h"

#include "core/debug/QDebug.h"
#include "platform/Engine.h"
#include "platform/native/Gallery.h"
#include "platform/text/Format.h"

namespace qv {

using namespace platform;

namespace {

void LogPresence(std::string_view name, bool present) {
    QDebug::Log(Format("Image Picker. ImageLoaded Callback. {0} != null: {1}", name, present ? "True" : "False"));
}

} // namespace

void ImagePicker::Pick(Callback callback) {
    QDebug::Log("ImagePicker. Pick image");
    _callback = std::move(callback);
    const GalleryPermission permission =
        Service<Gallery>().PickImage("Select a PNG image", "image/png", [self = Ref(this)](const auto& path) {
            // The user may take long to choose, and the manager can be gone by then.
            if (self)
                self->ImageLoaded(path);
        });
    QDebug::Log(Format("ImagePicker. Permission result: {0}", ToString(permission)));
}

void ImagePicker::ImageLoaded(const std::optional<std::string>& imagePath) {
    LogPresence("imagePath", imagePath.has_value());
    // After a cancel the callback stays stored until the next `Pick` replaces it.
    if (!imagePath)
        return;
    const TexturePtr texture = Service<Gallery>().LoadImage(*imagePath, MaxTextureSize);
    LogPresence("texture", texture != nullptr);
    const Callback callback = _callback; // It may pick again.
    if (texture && callback)
        callback(texture);
}

} // namespace qv
