#pragma once

#include "platform/graphics/Sprite.h"
#include "platform/math/Color.h"

namespace qv::platform {

// What covers one side of a mesh.
struct Material {
    TexturePtr MainTexture; // None for plain colour.
    Color Tint;

    // The part of the texture that is shown, in fractions of it.
    Vector2 TextureOffset;
    Vector2 TextureScale{1, 1};

    // Takes the sprite's texture and region; the tint stays.
    void Show(const SpritePtr& sprite) {
        const Rect uv = sprite ? sprite->Uv() : Rect{0, 0, 1, 1};
        MainTexture = sprite ? sprite->Source : nullptr;
        TextureOffset = uv.Min();
        TextureScale = uv.Size();
    }
};

} // namespace qv::platform
