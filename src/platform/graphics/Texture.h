#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qv::platform {

// A picture in memory: four bytes per pixel (red, green, blue, alpha), the top row first.
struct Texture {
    std::string Name;
    int Width = 0;
    int Height = 0;

    // Empty in drawn art that no one has looked at yet: read it through `Painted`.
    mutable std::vector<std::uint8_t> Pixels;

    // Set for drawn art: draws the same picture with twice the pixels each way, for a renderer that magnifies it.
    std::function<Texture()> DrawDoubled;

    // Set for drawn art until it is painted, which is when its pixels are first asked for. Main thread only.
    mutable std::function<std::vector<std::uint8_t>()> PaintLater;

    const std::vector<std::uint8_t>& Painted() const {
        if (PaintLater)
            Pixels = std::exchange(PaintLater, nullptr)();
        return Pixels;
    }
};

// A texture never changes once it is shared (drawn art is painted before anyone sees its pixels), so a renderer may
// keep its upload for as long as the texture lives.
using TexturePtr = std::shared_ptr<const Texture>;

} // namespace qv::platform
