/*
 * Keeps halved and doubled copies of textures, made when a draw first needs them. `Pick` chooses
 * the level from the texel density, and `Make` builds it from the next larger one.
 */
#include "platform/render/TextureLevels.h"

#include <algorithm>

namespace qv::platform {

namespace {

// A little over 2, so that rounding does not tip a picture drawn at exactly half size into the next level.
constexpr float MostTexelsPerPixel = 2.02f;

} // namespace

TextureLevels::Level& TextureLevels::Pick(const TexturePtr& texture, float texelsPerPixel) {
    int halvings = texture->DrawDoubled && 2 * texelsPerPixel <= MostTexelsPerPixel ? -1 : 0;
    // At 5 texels per pixel, a picture 1000 wide is halved twice: 5 becomes 2.5, then 1.25, and
    // the copy is 250 wide.
    for (int side = std::max(texture->Width, texture->Height); side > 1 && texelsPerPixel > MostTexelsPerPixel;
         side /= 2, texelsPerPixel /= 2)
        ++halvings;
    return Make(_textures[texture], *texture, halvings);
}

void TextureLevels::Prune() {
    std::erase_if(_textures, [](const auto& entry) { return entry.first.expired(); });
}

TextureLevels::Level& TextureLevels::Make(Levels& levels, const Texture& texture, int halvings) {
    const auto [entry, isNew] = levels.try_emplace(halvings);
    Level& level = entry->second;
    if (!isNew)
        return level;
    if (halvings < 0)
        level.Image = Bitmap::FromTexture(texture.DrawDoubled());
    else if (halvings == 0)
        level.Image = Bitmap::FromTexture(texture);
    else
        level.Image = Make(levels, texture, halvings - 1).Image.Halved();
    return level;
}

} // namespace qv::platform
