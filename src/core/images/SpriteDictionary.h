#pragma once

#include "platform/graphics/Sprite.h"
#include "platform/scene/Component.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// A list of sprites with unique names, such as the flags by country code.
class SpriteDictionary : public platform::Component {
public:
    explicit SpriteDictionary(std::vector<platform::SpritePtr> sprites = {}) : _allSprites(std::move(sprites)) {}

    void Init();

    // None for an unknown name.
    platform::SpritePtr GetSprite(std::string_view name);
    const std::vector<platform::SpritePtr>& GetSprites() const { return _allSprites; }
    // The order may change; the names stay.
    std::vector<platform::SpritePtr>& Sprites() { return _allSprites; }

protected:
    void Start() override { Init(); }

private:
    std::vector<platform::SpritePtr> _allSprites;
    std::map<std::string, platform::SpritePtr, std::less<>> _dictSprites;
    bool _initiated = false;
};

} // namespace qv
