/*
 * Answers a sprite name from a PNG file, else from the atlases, else with a drawn placeholder.
 * Results of file lookups are kept for the life of the library, and so are misses. The placeholder
 * atlas stands apart from `_atlases`, so `Find` can still report that a name is unknown.
 */
#include "platform/sprites/SpriteLibrary.h"

#include "platform/Engine.h"
#include "platform/sprites/SpriteFile.h"
#include "platform/sprites/WidgetSprites.h"

namespace qv::platform {

namespace {

// Breaks after a space, underscore or slash once the line has 6 characters, counting that one.
// "ui/icon_sword_big" becomes "ui/icon_", "sword_" and "big".
std::vector<std::string> SplitIntoLines(std::string_view name) {
    constexpr std::size_t ShortestLine = 6;
    std::vector<std::string> lines(1);
    for (const char character : name) {
        lines.back() += character;
        if (lines.back().size() >= ShortestLine && std::string_view(" _/").find(character) != std::string_view::npos)
            lines.emplace_back();
    }
    return lines;
}

Drawing Placeholder(std::string_view name) {
    // The lines are captured by value because the drawing may run after the viewed name is gone.
    return {{96, 96}, [lines = SplitIntoLines(name)](Painter& painter) {
                const Rect tile = painter.Bounds().Inset(1);
                painter.Fill(Shape::Box(tile, 12), Color::FromRgb(0x4a5568));
                painter.Fill(Shape::Frame(tile, 12, 2), Color::FromRgb(0xa0aec0));

                const Rect room = tile.Inset(6);
                // Lines are 19 apart until they no longer fit, then share the height evenly.
                const float pitch = std::min(19.0f, room.height / lines.size());
                // y grows upwards, so the first line starts half the block above the middle: three
                // lines at a pitch of 19 sit at +19, 0 and -19.
                Vector2 center = room.Center() + Vector2{0, pitch * (lines.size() - 1) / 2};
                for (const std::string& line : lines) {
                    painter.Write(line, center, {.Size = pitch * 0.8f, .MaxWidth = room.width});
                    center.y -= pitch;
                }
            }};
}

} // namespace

SpriteLibrary::SpriteLibrary() {
    WidgetSprites::AddTo(EditAtlas(WidgetSprites::Atlas));
    // Every name begins with the empty prefix, so this family answers for all of them.
    _placeholders.AddFamily("", Placeholder);
}

SpritePtr SpriteLibrary::Get(std::string_view name) {
    const SpritePtr sprite = Find(name);
    return sprite ? sprite : _placeholders.GetSprite(name);
}

SpritePtr SpriteLibrary::Find(std::string_view name) {
    // An entry is made even when no file is found, so each path is tried only once.
    const auto [file, isNew] = _files.try_emplace(std::string(name));
    if (isNew)
        file->second = LoadSpriteFile(file->first, file->first);
    if (file->second)
        return file->second;
    for (const auto& [atlasName, atlas] : _atlases)
        if (atlas->Lists(name))
            if (SpritePtr sprite = atlas->GetSprite(name))
                return sprite;
    return nullptr;
}

SpriteAtlasPtr SpriteLibrary::GetAtlas(std::string_view name) const {
    const auto found = _atlases.find(name);
    return found == _atlases.end() ? nullptr : found->second;
}

SpriteAtlas& SpriteLibrary::EditAtlas(const std::string& name) {
    std::shared_ptr<SpriteAtlas>& atlas = _atlases[name];
    if (!atlas) {
        atlas = std::make_shared<SpriteAtlas>(name);
        // Done only for a new atlas, before the caller gets it, so drawings added later can still
        // take second place to these files.
        atlas->AddFiles("Sprites/" + name);
    }
    return *atlas;
}

SpritePtr GetSprite(std::string_view name) {
    return Service<SpriteLibrary>().Get(name);
}

} // namespace qv::platform
