#pragma once

#include "core/managers/Manager.h"
#include "platform/graphics/Texture.h"

#include <functional>
#include <optional>
#include <string>

namespace qv {

// Picks a picture from the device's gallery.
class ImagePicker : public Manager {
public:
    using Callback = std::function<void(const platform::TexturePtr&)>;

    // The longer side of a picked picture, at most.
    static constexpr int MaxTextureSize = 1024;

    ImagePicker() : Manager("ImagePicker Manager Init") {}

    // Replaces an earlier callback. It is not called after a cancel or for a file that is no picture, and the answer
    // may come after the caller's scene is gone: capture a `Ref`.
    void Pick(Callback callback);

    // The gallery's answer; no path for a cancel.
    void ImageLoaded(const std::optional<std::string>& imagePath);

private:
    Callback _callback;
};

} // namespace qv
