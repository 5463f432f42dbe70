#pragma once

#include "platform/base/Bytes.h"
#include "platform/graphics/Texture.h"

#include <optional>
#include <string>

namespace qv::platform {

enum class ImageFormat { Png, Jpeg };

struct ImageHeader {
    ImageFormat Format = ImageFormat::Png;
    std::int64_t Width = 0;
    std::int64_t Height = 0;
};

// Checked against the file's length and its header, before any memory is taken for pixels.
struct ImageLimits {
    std::size_t MaxBytes = 16 << 20;
    int MaxSide = 4096;

    bool Allows(const ImageHeader& header) const { return header.Width <= MaxSide && header.Height <= MaxSide; }
};

// A texture, or why there is none.
struct DecodedImage {
    TexturePtr Image;
    std::string Error;
};

// None unless `file` begins as a PNG or a JPEG file does.
std::optional<ImageHeader> ReadImageHeader(ByteView file);

// Reads PNG and JPEG only. Safe on any thread.
DecodedImage DecodeImage(ByteView file, const ImageLimits& limits = {}, std::string name = {});

// Both give no bytes for a texture without pixels. JPEG drops the alpha channel. PNG is safe on any thread.
Bytes EncodePng(const Texture& texture);
Bytes EncodeJpeg(const Texture& texture, int quality = 75);

// A copy whose longer side is `maxSide`, in proportion; `texture` itself when it is no larger than that.
TexturePtr ShrinkToFit(const TexturePtr& texture, int maxSide);

} // namespace qv::platform
