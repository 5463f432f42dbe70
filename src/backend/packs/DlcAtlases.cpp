/*
 * Keeps the packs of one kind and finds their atlases and sprites. Init fills the full list and a
 * table from codename to atlas; a lookup by pack id goes from the list through the codename to
 * that table. Packs without an atlas stay in the list, so they can still be found by id. Another
 * Init replaces both, which invalidates pointers from GetDlcPackById.
 */
#include "backend/packs/DlcAtlases.h"

#include "platform/base/Log.h"

#include <algorithm>

namespace qv {

using namespace platform;

void DlcAtlases::Init(std::vector<DlcPack> packs) {
    _list = std::move(packs);
    _atlases.clear();
    for (const DlcPack& pack : _list) {
        const SpriteAtlasPtr atlas =
            pack.AssetBundle ? pack.AssetBundle->LoadSpriteAtlas(AssetBundle::AtlasName) : nullptr;
        if (!atlas)
            continue;
        // For packs named "a", "b", "a" the third is not registered but stays in _list, so a
        // sprite lookup by its id uses the first one's atlas.
        if (GetAtlas(pack.Codename)) {
            Log::Warning("DLCManager two packs are named " + pack.Codename + ": pack " + pack.Id +
                         " is left out, the first one stays");
            continue;
        }
        _atlases.emplace_back(pack.Codename, atlas);
    }
}

SpriteAtlasPtr DlcAtlases::GetAtlas(std::string_view codename) const {
    const auto found = std::ranges::find(_atlases, codename, &decltype(_atlases)::value_type::first);
    return found == _atlases.end() ? nullptr : found->second;
}

SpritePtr DlcAtlases::GetSprite(std::string_view packId, std::string_view codename) const {
    // An unknown id, a missing atlas and a missing sprite all fall through to the search of every
    // atlas.
    if (const DlcPack* pack = GetDlcPackById(packId))
        if (const SpriteAtlasPtr atlas = GetAtlas(pack->Codename))
            if (SpritePtr sprite = atlas->GetSprite(codename))
                return sprite;
    return GetSprite(codename);
}

SpritePtr DlcAtlases::GetSprite(std::string_view codename) const {
    for (const auto& [name, atlas] : _atlases)
        if (SpritePtr sprite = atlas->GetSprite(codename))
            return sprite;
    return nullptr;
}

const DlcPack* DlcAtlases::GetDlcPackById(std::string_view id) const {
    const auto found = std::ranges::find(_list, id, &DlcPack::Id);
    return found == _list.end() ? nullptr : &*found;
}

bool DlcAtlases::CheckDlcPack(std::string_view id) const {
    const DlcPack* pack = GetDlcPackById(id);
    return pack && !pack->Hidden && !pack->Deleted;
}

} // namespace qv
