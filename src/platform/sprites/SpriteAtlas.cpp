/*
 * Finds a sprite by trying its sources in turn: finished sprites, then files, listed drawings and
 * families. What had to be made is kept in `_made`, which is mutable so that the const lookup can
 * fill it. Failures are not kept, so an unknown name is tried afresh each time.
 */
#include "platform/sprites/SpriteAtlas.h"

#include "platform/Engine.h"
#include "platform/data/Resources.h"
#include "platform/sprites/SpriteFile.h"

#include <set>
#include <utility>

namespace qv::platform {

void SpriteAtlas::Add(SpritePtr sprite) {
    // `GetSprite` looks here first, so this hides a file, a drawing or an already made sprite of
    // that name.
    _sprites[sprite->Name] = sprite;
}

void SpriteAtlas::Add(std::string name, Drawing drawing) {
    // Finished sprites are found before drawings, so the old ones must go or the new drawing would
    // not be seen.
    _sprites.erase(name);
    _made.erase(name);
    _drawings[std::move(name)] = std::move(drawing);
}

void SpriteAtlas::AddFiles(std::string_view folder) {
    for (const std::string& path : Service<Resources>().List(folder, ".png"))
        _files[path.substr(path.rfind('/') + 1)] = path;
}

SpritePtr SpriteAtlas::GetSprite(std::string_view name) const {
    for (const Sprites* ready : {&_sprites, &std::as_const(_made)})
        if (const auto found = ready->find(name); found != ready->end())
            return found->second;
    const SpritePtr sprite = Make(std::string(name));
    if (sprite)
        _made.emplace(name, sprite);
    return sprite;
}

bool SpriteAtlas::Lists(std::string_view name) const {
    if (_sprites.contains(name) || _drawings.contains(name) || _files.contains(std::string(name)))
        return true;
    for (const auto& [prefix, design] : _families)
        if (!prefix.empty() && name.starts_with(prefix))
            return true;
    return false;
}

std::vector<std::string> SpriteAtlas::Names() const {
    // A name that has both a file and a drawing appears once.
    std::set<std::string> names;
    for (const auto& [name, sprite] : _sprites)
        names.insert(name);
    for (const auto& [name, path] : _files)
        names.insert(name);
    for (const auto& [name, drawing] : _drawings)
        names.insert(name);
    return {names.begin(), names.end()};
}

SpritePtr SpriteAtlas::Make(const std::string& name) const {
    // Needed even when there is a file, for the border. It also stands in when the file cannot be
    // loaded.
    const std::optional<Drawing> drawing = DrawingOf(name);
    if (const auto file = _files.find(name); file != _files.end())
        if (SpritePtr sprite = LoadSpriteFile(file->second, name, drawing ? drawing->Border : Insets{}))
            return sprite;
    return drawing ? drawing->ToSprite(name) : nullptr;
}

std::optional<Drawing> SpriteAtlas::DrawingOf(std::string_view name) const {
    if (const auto listed = _drawings.find(name); listed != _drawings.end())
        return listed->second;
    // Prefixes are tried in sorted order, so "a" answers for "abc" before "ab" does.
    for (const auto& [prefix, design] : _families)
        if (name.starts_with(prefix))
            return design(name);
    return std::nullopt;
}

} // namespace qv::platform
