/*
 * Makes textures and PNG bytes of a single colour, for tests that need a picture but not a
 * particular one.
 */
#pragma once

#include "platform/graphics/ImageCodec.h"

#include <array>

namespace qv::test {

inline platform::Texture SolidTexture(int width, int height, std::array<std::uint8_t, 4> rgba = {200, 40, 90, 255}) {
    platform::Texture texture{.Width = width, .Height = height};
    // Four bytes a pixel, so 2 by 3 takes 24; the remainder by 4 then picks the channel.
    texture.Pixels.resize(rgba.size() * width * height);
    for (std::size_t i = 0; i < texture.Pixels.size(); ++i)
        texture.Pixels[i] = rgba[i % rgba.size()];
    return texture;
}

inline platform::Bytes SolidPng(int width, int height) {
    return platform::EncodePng(SolidTexture(width, height));
}

} // namespace qv::test
