#pragma once

#include "platform/graphics/Texture.h"
#include "platform/graphics/Visual.h"
#include "platform/scene/Component.h"

namespace qv::platform {

enum class BlendMode { Normal, Luminosity };

// Draws the visuals of its object in another blend mode while it is enabled. Luminosity shows a picture without its
// colours: the renderer draws a grey copy of the texture, made once per texture and shared while the texture lives.
class BlendModeEffect : public Component {
public:
    BlendMode Mode = BlendMode::Luminosity;

    // The texture that `visual` is drawn with: its own, or the grey copy when its object has an enabled effect in
    // luminosity mode.
    static TexturePtr DrawnTexture(const Visual& visual);

    // The grey copy of a texture: each pixel's luma (Rec. 601) in red, green and blue, its alpha kept.
    static TexturePtr Grey(const TexturePtr& source);

    // Grey copies made so far and still held by the cache.
    static std::size_t CachedCount();
};

} // namespace qv::platform
