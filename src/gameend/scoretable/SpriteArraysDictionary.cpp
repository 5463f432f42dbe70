/*
 * Looks up a set of pictures by name and picks one variant from it.
 */
#include "gameend/scoretable/SpriteArraysDictionary.h"

namespace qv {

platform::SpritePtr SpriteArraysDictionary::GetSprite(std::string_view name, int imageIndex) const {
    for (const SpriteArray& entry : SpriteArrays)
        if (entry.CodeName == name) {
            const int count = static_cast<int>(entry.Sprites.size());
            if (count == 0)
                return nullptr;
            // The second remainder brings negative indices into range: with two variants, -1 and 3
            // both give 1.
            return entry.Sprites[((imageIndex % count) + count) % count];
        }
    return nullptr;
}

} // namespace qv
