#pragma once

#include "platform/sprites/Drawing.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::platform {

// A named set of sprites. Files are read, and drawings drawn, when their sprite is first asked for.
class SpriteAtlas {
public:
    using Designer = std::function<Drawing(std::string_view name)>;

    explicit SpriteAtlas(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }

    // Either replaces a sprite of the same name.
    void Add(SpritePtr sprite);
    void Add(std::string name, Drawing drawing);

    // Every PNG resource in `folder`, under its file name. A file stands before a drawing and takes its border.
    void AddFiles(std::string_view folder);

    // For names that cannot be listed, such as the codenames of skins: every name that begins with `prefix`. A family
    // with an empty prefix answers only when this atlas itself is asked, never a search of the whole library.
    void AddFamily(std::string prefix, Designer design) { _families[std::move(prefix)] = std::move(design); }

    // None for an unknown name.
    SpritePtr GetSprite(std::string_view name) const;

    // Whether the name was added, is a file, or begins with the prefix of a family that has one.
    bool Lists(std::string_view name) const;

    // The names that were added one by one, sorted.
    std::vector<std::string> Names() const;

private:
    using Sprites = std::map<std::string, SpritePtr, std::less<>>;

    SpritePtr Make(const std::string& name) const;
    std::optional<Drawing> DrawingOf(std::string_view name) const;

    std::string _name;
    Sprites _sprites;
    std::map<std::string, std::string> _files;
    std::map<std::string, Drawing, std::less<>> _drawings;
    std::map<std::string, Designer> _families;
    mutable Sprites _made;
};

using SpriteAtlasPtr = std::shared_ptr<const SpriteAtlas>;

} // namespace qv::platform
