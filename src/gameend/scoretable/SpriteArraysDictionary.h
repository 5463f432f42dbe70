#pragma once

#include "platform/graphics/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

#include <string>
#include <vector>

namespace qv {

// Named sets of pictures, the variants of one character each.
class SpriteArraysDictionary : public platform::Component {
public:
    struct SpriteArray {
        std::string CodeName;
        std::vector<platform::SpritePtr> Sprites;
    };

    std::vector<SpriteArray> SpriteArrays;

    // Variant `imageIndex`, counted round, of the first set of that name; none without one.
    platform::SpritePtr GetSprite(std::string_view name, int imageIndex) const;
};

} // namespace qv
