#pragma once

#include "platform/sprites/SpriteAtlas.h"

namespace qv::platform {

// Every sprite and atlas of the client, by name. It starts with the `WidgetSprites`.
class SpriteLibrary {
public:
    SpriteLibrary();

    // Never none: a name that `Find` does not know gives a placeholder with the name written on it.
    SpritePtr Get(std::string_view name);

    // The PNG resource at that path, else the sprite of whichever atlas has one; none for an unknown name.
    SpritePtr Find(std::string_view name);

    // None for an unknown name.
    SpriteAtlasPtr GetAtlas(std::string_view name) const;

    // The atlas of that name, to add sprites to; a new one starts with the files in "Sprites/<name>".
    SpriteAtlas& EditAtlas(const std::string& name);

private:
    std::map<std::string, std::shared_ptr<SpriteAtlas>, std::less<>> _atlases;
    std::map<std::string, SpritePtr, std::less<>> _files; // None where there is no file.
    SpriteAtlas _placeholders{"placeholders"};
};

// `SpriteLibrary::Get` on the current engine.
SpritePtr GetSprite(std::string_view name);

} // namespace qv::platform
