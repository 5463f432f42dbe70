#include "platform/native/Gallery.h"

#include "platform/base/Log.h"

namespace qv::platform {

std::string_view ToString(GalleryPermission permission) {
    return permission == GalleryPermission::Granted ? "Granted" : "Denied";
}

TexturePtr Gallery::LoadImage(const std::string& path, int maxSide) const {
    const auto file = Read(path);
    const DecodedImage decoded = file ? DecodeImage(*file, PhotoLimits) : DecodedImage{.Error = "it cannot be read"};
    if (!decoded.Image)
        Log::Warning("No picture in " + path + ": " + decoded.Error);
    return ShrinkToFit(decoded.Image, maxSide);
}

} // namespace qv::platform
