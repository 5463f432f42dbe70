#pragma once

#include "platform/graphics/Texture.h"
#include "platform/math/Rect.h"

namespace qv::platform {

struct Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

// A named region of a texture. One pixel is one unit, in the world and on a canvas.
struct Sprite {
    std::string Name;
    TexturePtr Source;
    Rect Region; // Pixels from the texture's bottom-left corner.
    Vector2 Pivot{0.5f, 0.5f};
    Insets Border; // The edges that a sliced image does not stretch.

    // Texture coordinates of `Region`, or of what `inset` leaves of it.
    Rect Uv(Insets inset = {}) const {
        if (!Source || Source->Width <= 0 || Source->Height <= 0)
            return {0, 0, 1, 1};
        const Vector2 texel{1.0f / Source->Width, 1.0f / Source->Height};
        const Rect pixels = inset.Shrink(Region);
        return Rect::From(pixels.Min() * texel, pixels.Size() * texel);
    }

    // The whole of `texture`, under its name; none for none.
    static SpritePtr FromTexture(const TexturePtr& texture, Insets border = {}) {
        if (!texture)
            return nullptr;
        const Rect whole{0, 0, static_cast<float>(texture->Width), static_cast<float>(texture->Height)};
        return std::make_shared<Sprite>(
            Sprite{.Name = texture->Name, .Source = texture, .Region = whole, .Border = border});
    }
};

} // namespace qv::platform
