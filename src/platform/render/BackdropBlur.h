#pragma once

#include "platform/render/SoftwareRenderer.h"

namespace qv::platform {

// Makes the picture that a translucent image shows. It is drawn in software, and very small: that keeps the cost
// down and the look the same on every screen.
class BackdropBlur {
public:
    // Covers the whole frame. What is behind and the strength the same as last time, it gives the same texture.
    TexturePtr Blur(const DrawList& behind, int strength);

private:
    SoftwareRenderer _renderer;
    DrawList _behind{0, 0};
    int _strength = 0;
    TexturePtr _blurred;
};

} // namespace qv::platform
