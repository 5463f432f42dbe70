/*
 * Finds the asset folder and serves text, JSON and textures from it. JSON and textures are read
 * through LoadText, so an override reaches them too, while List sees only the folder on disk.
 * Textures are remembered by file name through weak pointers, so the cache keeps none alive.
 */
#include "platform/data/Resources.h"

#include "platform/base/Environment.h"
#include "platform/base/Log.h"
#include "platform/data/Files.h"
#include "platform/graphics/ImageCodec.h"

#include <algorithm>

namespace qv::platform {

namespace fs = std::filesystem;

namespace {

fs::path ProgramFolder() {
    std::error_code error;
    // If the link cannot be read the path is empty, and the places built from it become relative
    // to the working directory.
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

} // namespace

std::vector<fs::path> Resources::Places() {
    std::vector<fs::path> places;
    if (const auto chosen = EnvironmentVariable("QUORVANE_ASSETS"))
        places.emplace_back(*chosen);
    const fs::path program = ProgramFolder();
    places.push_back(program / "assets");
    // For a program in "/opt/qv/bin" this is "/opt/qv/share/quorvane".
    places.push_back((program / "../share/quorvane").lexically_normal());
    return places;
}

std::optional<fs::path> Resources::Find() {
    for (const fs::path& place : Places())
        if (std::error_code error; fs::is_directory(place, error))
            return place;
    return std::nullopt;
}

Resources::Resources() : _root(Find().value_or(ProgramFolder() / "assets")) {}

std::optional<std::string> Resources::LoadText(std::string_view file) const {
    // An override without bytes returns none here and hides the file on disk.
    if (const auto found = _overrides.find(file); found != _overrides.end())
        return found->second;
    const auto location = PathInside(_root, file);
    return location ? ReadFile(*location) : std::nullopt;
}

std::optional<Json> Resources::LoadJson(std::string_view path) const {
    const auto text = LoadText(std::string(path) + ".json");
    if (!text)
        return std::nullopt;
    auto tree = ParseJson(*text);
    if (!tree)
        Log::Error("The resource '" + std::string(path) + "' is not valid JSON");
    return tree;
}

TexturePtr Resources::LoadTexture(std::string_view path) {
    const std::string file = std::string(path) + ".png";
    // A new name gets an empty entry, whose lock gives null just as an expired one does; both lead
    // to a fresh decode.
    if (TexturePtr held = _textures[file].lock())
        return held;
    const auto bytes = LoadText(file);
    if (!bytes)
        return nullptr;
    const DecodedImage decoded = DecodeImage(ToBytes(*bytes), {}, fs::path(file).stem());
    if (!decoded.Image)
        Log::Error("The resource '" + std::string(path) + "' is not a picture: " + decoded.Error);
    // A failed decode stores null, so the next call tries again.
    _textures[file] = decoded.Image;
    return decoded.Image;
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) const {
    std::vector<std::string> paths;
    std::error_code error;
    // An empty `folder` is refused by PathInside and gives an empty list. An error while reading
    // the folder ends the loop and keeps the paths found so far.
    if (const auto location = PathInside(_root, folder))
        for (fs::directory_iterator entry(*location, error), end; entry != end; entry.increment(error))
            if (entry->path().extension() == extension)
                paths.push_back(folder / entry->path().stem());
    std::ranges::sort(paths);
    return paths;
}

void Resources::Override(std::string file, std::optional<std::string> bytes) {
    // Without this, LoadTexture would go on returning the old picture while anyone held it. It
    // must come before `file` is moved from.
    _textures.erase(file);
    _overrides.insert_or_assign(std::move(file), std::move(bytes));
}

} // namespace qv::platform
