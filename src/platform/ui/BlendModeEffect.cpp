/*
 * Picks the texture that a visual is drawn with and makes the grey copies. DrawnTexture turns to
 * Grey only for an enabled effect in luminosity mode, and Grey looks in one static cache before it
 * converts any pixels. Later calls for the same texture share that copy.
 */
#include "platform/ui/BlendModeEffect.h"

#include "platform/scene/GameObject.h"

#include <cmath>
#include <map>

namespace qv::platform {

namespace {

// The source is held weakly so that the cache does not keep it alive; the copy is owned here until
// its entry is swept.
struct CachedGrey {
    std::weak_ptr<const Texture> Source;
    TexturePtr Grey;
};

// Keyed by the source's address; an entry whose source is gone is dropped before the address can come back.
std::map<const Texture*, CachedGrey>& Cache() {
    static std::map<const Texture*, CachedGrey> cache;
    return cache;
}

void DropExpired() {
    auto& cache = Cache();
    for (auto it = cache.begin(); it != cache.end();)
        it = it->second.Source.expired() ? cache.erase(it) : std::next(it);
}

} // namespace

TexturePtr BlendModeEffect::Grey(const TexturePtr& source) {
    if (!source)
        return nullptr;
    // Sweeping happens only here and in CachedCount, so a grey copy can outlive its source until
    // the next such call.
    DropExpired();
    auto& cache = Cache();
    if (const auto found = cache.find(source.get()); found != cache.end())
        return found->second.Grey;
    const std::vector<std::uint8_t>& pixels = source->Painted();
    auto grey = std::make_shared<Texture>();
    grey->Name = source->Name + " (grey)";
    grey->Width = source->Width;
    grey->Height = source->Height;
    grey->Pixels.resize(pixels.size());
    // Four bytes a pixel, alpha last. Pure red gives 0.299 * 255 = 76.2, so level 76. A trailing
    // group of fewer than four bytes stays zero.
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        const float luma = 0.299f * pixels[i] + 0.587f * pixels[i + 1] + 0.114f * pixels[i + 2];
        const auto level = static_cast<std::uint8_t>(std::lround(std::min(luma, 255.0f)));
        grey->Pixels[i] = grey->Pixels[i + 1] = grey->Pixels[i + 2] = level;
        grey->Pixels[i + 3] = pixels[i + 3];
    }
    cache[source.get()] = {source, grey};
    return grey;
}

TexturePtr BlendModeEffect::DrawnTexture(const Visual& visual) {
    TexturePtr texture = visual.MainTexture();
    if (!texture)
        return texture;
    const BlendModeEffect* effect = visual.GetGameObject().GetComponent<BlendModeEffect>();
    if (!effect || !effect->Enabled() || effect->Mode != BlendMode::Luminosity)
        return texture;
    return Grey(texture);
}

std::size_t BlendModeEffect::CachedCount() {
    DropExpired();
    return Cache().size();
}

} // namespace qv::platform
