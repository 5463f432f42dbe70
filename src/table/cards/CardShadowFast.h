#pragma once

#include "platform/graphics/Sprite.h"
#include "platform/render/Projector.h"

#include <vector>

namespace qv {

// Keeps a flying card's blob shadow on the table below it, with the frame that suits the card's height.
class CardShadowFast : public platform::Component {
public:
    std::vector<platform::SpritePtr> frames; // At least 7.
    platform::Ref<platform::Transform> transformContainer;
    int frameIndex = 0;
    float delta = 100;
    platform::Ref<platform::Projector> shadowProjector;

    void SetMaxOpacity(float value) { _maxShadowOpacity = value; }

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    float _maxShadowOpacity = 0.3f;
};

} // namespace qv
