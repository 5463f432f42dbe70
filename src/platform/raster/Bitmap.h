#pragma once

#include "platform/graphics/Texture.h"

namespace qv::platform {

// Pixels as renderers want them: a `Texture`'s bytes, a word each, with the colour multiplied by the alpha.
struct Bitmap {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;

    // A texture without pixels gives one clear pixel.
    static Bitmap FromTexture(const Texture& texture);

    // For an opaque bitmap, where multiplying by the alpha changed nothing.
    Texture ToTexture() const;

    // Half the size each way, rounded up.
    Bitmap Halved() const;
};

} // namespace qv::platform
