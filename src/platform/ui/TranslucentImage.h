#pragma once

#include "platform/ui/Image.h"

#include <memory>

namespace qv::platform {

struct BlurConfig {
    int Strength = 4; // 0 is no blur; 4 leaves nothing legible.
};

// Goes on the camera. Sets the blur of the translucent images that name it; disabled, it turns them off.
class TranslucentImageSource : public Component {
public:
    std::shared_ptr<BlurConfig> Config = std::make_shared<BlurConfig>();
};

// Shows all that is drawn before it, blurred and tinted by its colour, in place of a sprite.
class TranslucentImage : public Image {
public:
    Ref<TranslucentImageSource> Source;

    // At 0 the image is not drawn.
    int BlurStrength() const { return Source && Source->IsActiveAndEnabled() ? Source->Config->Strength : 0; }
};

} // namespace qv::platform
