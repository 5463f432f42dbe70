/*
 * Loads a PNG resource as a sprite under a name of the caller's choice.
 */
#include "platform/sprites/SpriteFile.h"

#include "platform/Engine.h"
#include "platform/data/Resources.h"

namespace qv::platform {

SpritePtr LoadSpriteFile(const std::string& path, std::string name, Insets border) {
    const SpritePtr whole = Sprite::FromTexture(Service<Resources>().LoadTexture(path), border);
    if (!whole)
        return nullptr;
    // The copy takes the name, and the sprite made from the texture stays as it was.
    Sprite named = *whole;
    named.Name = std::move(name);
    return std::make_shared<Sprite>(std::move(named));
}

} // namespace qv::platform
