/*
 * Finds sprites by name through a map that is built once, on the first lookup or at the start.
 */
#include "core/images/SpriteDictionary.h"

#include <utility>

namespace qv {

void SpriteDictionary::Init() {
    if (std::exchange(_initiated, true))
        return;
    // Empty entries are skipped; of two equal names the first wins.
    for (const auto& sprite : _allSprites)
        if (sprite)
            _dictSprites.emplace(sprite->Name, sprite);
}

platform::SpritePtr SpriteDictionary::GetSprite(std::string_view name) {
    Init();
    const auto found = _dictSprites.find(name);
    return found == _dictSprites.end() ? nullptr : found->second;
}

} // namespace qv
