#pragma once

#include "platform/graphics/Sprite.h"
#include "platform/raster/Painter.h"

#include <functional>
#include <string>

namespace qv::platform {

// How to draw a sprite at run time.
struct Drawing {
    Vector2 Size;
    std::function<void(Painter&)> Draw; // May run again later, so it captures by value.
    Insets Border;

    SpritePtr ToSprite(std::string name) const;
};

} // namespace qv::platform
