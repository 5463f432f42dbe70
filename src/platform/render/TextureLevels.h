#pragma once

#include "platform/raster/Bitmap.h"

#include <map>
#include <memory>

namespace qv::platform {

// A renderer's copies of textures, each in the sizes at which it has been drawn. Filtering a copy that has one to
// two texels per pixel gives a picture that neither shimmers nor blurs.
class TextureLevels {
public:
    struct Level {
        Bitmap Image;
        std::shared_ptr<void> Upload; // The renderer's own; released with the level.
    };

    Level& Pick(const TexturePtr& texture, float texelsPerPixel);

    // Drops the copies of textures that no longer exist.
    void Prune();

private:
    // By the number of halvings; -1 is the doubled picture.
    using Levels = std::map<int, Level>;

    static Level& Make(Levels& levels, const Texture& texture, int halvings);

    std::map<std::weak_ptr<const Texture>, Levels, std::owner_less<>> _textures;
};

} // namespace qv::platform
