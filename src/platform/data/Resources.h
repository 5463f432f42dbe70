#pragma once

#include "platform/data/Json.h"
#include "platform/graphics/Texture.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::platform {

// The read-only files that ship with the client. A path that is absent, or that leads outside, gives none.
class Resources {
public:
    // Where the files may be, in the order they are looked for: $QUORVANE_ASSETS, the folder "assets" beside the
    // program, then "../share/quorvane" from the program's folder, where an install puts them.
    static std::vector<std::filesystem::path> Places();

    // The first of the places that is a folder; none when none is.
    static std::optional<std::filesystem::path> Find();

    // The first of the places that is a folder, else the one beside the program.
    Resources();
    explicit Resources(std::filesystem::path root) : _root(std::move(root)) {}

    const std::filesystem::path& Root() const { return _root; }

    // By file name, with the extension: "Sounds/click.wav".
    std::optional<std::string> LoadText(std::string_view file) const;

    // By path, without the extension: "Quorvane/Settings". Malformed JSON is logged and gives none.
    std::optional<Json> LoadJson(std::string_view path) const;

    // A PNG picture by path, without the extension. It is decoded once for as long as anyone holds it.
    TexturePtr LoadTexture(std::string_view path);

    // The paths, sorted and without the extension, of the files directly in `folder` that have it (".json").
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

    // From now on `file` reads as `bytes`, or as absent.
    void Override(std::string file, std::optional<std::string> bytes);

private:
    std::filesystem::path _root;
    std::map<std::string, std::optional<std::string>, std::less<>> _overrides;
    std::map<std::string, std::weak_ptr<const Texture>> _textures;
};

} // namespace qv::platform
