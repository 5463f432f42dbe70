#pragma once

#include "platform/graphics/Sprite.h"

#include <string>

namespace qv::platform {

// The PNG resource at `path` (without the extension). None when it is absent; a damaged file is logged too.
SpritePtr LoadSpriteFile(const std::string& path, std::string name, Insets border = {});

} // namespace qv::platform
