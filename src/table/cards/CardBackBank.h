#pragma once

#include "platform/scene/Component.h"
#include "platform/sprites/SpriteAtlas.h"

#include <string_view>

namespace qv {

// The scene's card-back skins, one sprite per codename.
class CardBackBank : public platform::Component {
public:
    static inline platform::Ref<CardBackBank> Instance;

    platform::SpriteAtlasPtr Atlas;

    // Only ever the atlas's sprite of that name, so that a codename from outside names no file; null when none.
    platform::SpritePtr GetCardBack(std::string_view codename) const;

protected:
    void Start() override;
};

} // namespace qv
