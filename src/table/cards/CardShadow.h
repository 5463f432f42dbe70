#pragma once

#include "platform/graphics/Sprite.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Projector.h"

#include <vector>

namespace qv {

// The same follower as `CardShadowFast`, for the plain projector: it also narrows the shadow as the card turns.
class CardShadow : public platform::Component {
public:
    std::vector<platform::SpritePtr> frames; // At least 7.
    platform::Ref<platform::Transform> transformContainer;
    int frameIndex = 0;
    platform::Ref<platform::Projector> projector;
    float delta = 100;
    platform::Ref<platform::MeshRenderer> meshRenderer;

protected:
    void Start() override;
    void LateUpdate() override;
};

} // namespace qv
