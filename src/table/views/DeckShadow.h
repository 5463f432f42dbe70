#pragma once

#include "platform/graphics/Sprite.h"
#include "platform/render/Projector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

#include <vector>

namespace qv {

// The stack's projected shadow at the higher qualities: it follows the stack, turned with it, and grows with it.
class DeckShadow : public platform::Component {
public:
    std::vector<platform::SpritePtr> frames; // At least 7, the largest first.
    platform::Ref<platform::Transform> transformContainer;
    int frameIndex = 0;
    float delta = 100;
    platform::Ref<platform::Projector> projector;

protected:
    void Start() override;
    void LateUpdate() override;
};

// The stack's projected shadow above the lowest quality: it follows the stack and lies flat on the table.
class DeckShadowFast : public platform::Component {
public:
    std::vector<platform::SpritePtr> frames; // At least 7, the largest first.
    platform::Ref<platform::Transform> transformContainer;
    int frameIndex = 0;
    float delta = 100;
    platform::Ref<platform::Projector> shadowProjector;

protected:
    void Start() override;
    void LateUpdate() override;
};

} // namespace qv
