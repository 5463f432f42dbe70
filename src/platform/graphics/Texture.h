#pragma once

#include <cstdint>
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
};

// A texture never changes once it is shared, so a renderer may keep its upload for as long as the texture lives.
using TexturePtr = std::shared_ptr<const Texture>;

} // namespace qv::platform
