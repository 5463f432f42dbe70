#pragma once

#include "platform/base/Bytes.h"
#include "platform/graphics/ImageCodec.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qv::platform {

enum class GalleryPermission { Denied, Granted };

std::string_view ToString(GalleryPermission permission);

// The device's pictures. Callbacks run on a later frame.
class Gallery {
public:
    // No path when the user cancels or the permission is denied.
    using PickCallback = std::function<void(const std::optional<std::string>& path)>;
    using SaveCallback = std::function<void(bool success, const std::string& path)>;

    // Roomier than the limits for downloads, because cameras take large pictures.
    static constexpr ImageLimits PhotoLimits{.MaxBytes = 64 << 20, .MaxSide = 8192};

    static std::unique_ptr<Gallery> CreateDefault();
    virtual ~Gallery() = default;

    virtual GalleryPermission PickImage(const std::string& title, const std::string& mimeType,
                                        PickCallback callback) = 0;

    // A picked file, shrunk to at most `maxSide` pixels on its longer side; none when it cannot be read.
    TexturePtr LoadImage(const std::string& path, int maxSide) const;

    virtual void SaveImage(const Bytes& file, const std::string& album, const std::string& fileName,
                           SaveCallback callback) = 0;

protected:
    virtual std::optional<Bytes> Read(const std::string& path) const = 0;
};

} // namespace qv::platform
