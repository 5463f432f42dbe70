/*
 * Turns the bytes of an archive into a bundle that holds one atlas. `Read` unpacks the archive,
 * picks members by their path, then checks and decodes each picture. The first failure gives up
 * the whole bundle and returns a null pointer with the reason. An archive without matching members
 * still gives a bundle, with an empty atlas.
 */
#include "platform/data/AssetBundle.h"

#include "platform/data/Ustar.h"
#include "platform/graphics/Sprite.h"

namespace qv::platform {

namespace {

constexpr std::string_view AtlasFolder = "atlas/";
constexpr std::string_view PngSuffix = ".png";

// NAME of "atlas/NAME.png", or empty.
std::string_view SpriteName(std::string_view member) {
    if (!member.starts_with(AtlasFolder) || !member.ends_with(PngSuffix))
        return {};
    member.remove_prefix(AtlasFolder.size());
    member.remove_suffix(PngSuffix.size());
    // Subfolders don't count: "atlas/a/b.png" leaves "a/b" and is passed over, as is "atlas/.png",
    // which leaves nothing.
    return member.find('/') == std::string_view::npos ? member : std::string_view();
}

} // namespace

AssetBundle::Outcome AssetBundle::Read(ByteView archive, const Limits& limits) {
    std::string error;
    const auto members = ReadUstar(archive, error, {.MaxBytes = limits.MaxBytes, .MaxMembers = limits.MaxMembers});
    if (!members)
        return {nullptr, error};
    auto atlas = std::make_shared<SpriteAtlas>(std::string(AtlasName));
    for (const UstarMember& member : *members) {
        const std::string_view name = SpriteName(member.Name);
        if (name.empty())
            continue;
        // The format is read from the content, since the ".png" suffix alone doesn't prove it.
        const auto header = ReadImageHeader(member.Content);
        if (!header || header->Format != ImageFormat::Png)
            return {nullptr, "the picture " + std::string(name) + " is no PNG"};
        DecodedImage image = DecodeImage(member.Content, limits.Images, std::string(name));
        if (!image.Image)
            return {nullptr, "the picture " + std::string(name) + ": " + image.Error};
        atlas->Add(Sprite::FromTexture(image.Image));
    }
    auto bundle = std::make_shared<AssetBundle>();
    bundle->_atlases.emplace(AtlasName, std::move(atlas));
    return {std::move(bundle), {}};
}

SpriteAtlasPtr AssetBundle::LoadSpriteAtlas(std::string_view name) const {
    // The map's `std::less<>` lets a string_view be looked up without building a string.
    const auto found = _atlases.find(name);
    return found == _atlases.end() ? nullptr : found->second;
}

} // namespace qv::platform
