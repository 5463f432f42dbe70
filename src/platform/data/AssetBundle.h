#pragma once

#include "platform/base/Bytes.h"
#include "platform/graphics/ImageCodec.h"
#include "platform/sprites/SpriteAtlas.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace qv::platform {

class AssetBundle;
using AssetBundlePtr = std::shared_ptr<const AssetBundle>;

// A downloaded content bundle: a ustar archive whose members "atlas/NAME.png" are the sprites NAME of the atlas
// "atlas". Nothing else in it is read.
class AssetBundle {
public:
    static constexpr std::string_view AtlasName = "atlas";

    struct Limits {
        std::size_t MaxBytes = 16 << 20;
        std::size_t MaxMembers = 512;
        ImageLimits Images;
    };

    // The bundle, or why there is none: an archive over the limits or not ustar, or a picture that is no PNG or does
    // not decode within the limits. Decodes every picture, so it is slow for a large bundle; safe on any thread.
    struct Outcome {
        AssetBundlePtr Bundle;
        std::string Error;
    };
    static Outcome Read(ByteView archive, const Limits& limits);
    static Outcome Read(ByteView archive) { return Read(archive, Limits{}); }

    // The atlas of that name, or none.
    SpriteAtlasPtr LoadSpriteAtlas(std::string_view name) const;

private:
    std::map<std::string, SpriteAtlasPtr, std::less<>> _atlases;
};

} // namespace qv::platform
