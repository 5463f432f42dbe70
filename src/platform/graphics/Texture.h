#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qv::platform {

// A picture in memory: four bytes per pixel (red, green, blue, alpha), the top row first.
struct Texture {
    std::string Name;
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;

    // Set for drawn art: draws the same picture with twice the pixels each way, for a renderer that magnifies it.
    std::function<Texture()> DrawDoubled;
};

// A texture never changes once it is shared, so a renderer may keep its upload for as long as the texture lives.
using TexturePtr = std::shared_ptr<const Texture>;

} // namespace qv::platform
