#include "platform/sprites/SpriteFile.h"

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/data/Resources.h"
#include "platform/graphics/ImageCodec.h"

namespace qv::platform {

SpritePtr LoadSpriteFile(const std::string& path, std::string name, Insets border) {
    const std::optional<std::string> file = Service<Resources>().LoadText(path + ".png");
    if (!file)
        return nullptr;
    const DecodedImage decoded = DecodeImage(ToBytes(*file), {}, std::move(name));
    if (!decoded.Image)
        Log::Error("Cannot read the sprite " + path + ": " + decoded.Error);
    return Sprite::FromTexture(decoded.Image, border);
}

} // namespace qv::platform
