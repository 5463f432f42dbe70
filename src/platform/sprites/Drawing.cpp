#include "platform/sprites/Drawing.h"

namespace qv::platform {

namespace {

// Larger pictures are backgrounds, which gain little from more pixels and would stall a frame.
constexpr float LargestDoubledArea = 400 * 400;

Texture Paint(const Drawing& drawing, std::string name, float pixelsPerUnit) {
    Painter painter(drawing.Size, pixelsPerUnit);
    drawing.Draw(painter);
    return painter.ToTexture(std::move(name));
}

} // namespace

SpritePtr Drawing::ToSprite(std::string name) const {
    // Most sprites are asked for by the scene builders long before they are drawn, or never drawn at all.
    Texture texture{.Name = name, .Width = Painter::PixelsAlong(Size.x, 1), .Height = Painter::PixelsAlong(Size.y, 1)};
    texture.PaintLater = [drawing = *this, name] { return Paint(drawing, name, 1).Pixels; };
    if (Size.x * Size.y <= LargestDoubledArea)
        texture.DrawDoubled = [drawing = *this, name] { return Paint(drawing, name, 2); };
    return Sprite::FromTexture(std::make_shared<Texture>(std::move(texture)), Border);
}

} // namespace qv::platform
