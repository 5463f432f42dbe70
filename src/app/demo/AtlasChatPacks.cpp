/*
 * Answers questions about chat packs from a plain list that the owner fills. Pictures are looked
 * up by atlas name in the sprite library at each request, and gift descriptions are passed on from
 * the catalogue lookup.
 */
#include "app/demo/AtlasChatPacks.h"

#include "core/art/GameArt.h"
#include "gameend/chat/DlcTablePacks.h"
#include "platform/Engine.h"
#include "platform/sprites/SpriteLibrary.h"

#include <algorithm>

namespace qv {

using namespace platform;

// Nothing is fetched in the background here, so there is no state in which a caller has to wait.
bool AtlasChatPacks::Loaded(ChatPackKind) const {
    return true;
}

// Withdrawn packs count here, unlike in CheckDlcPack: of the drawn packs, "gifts_withdrawn" has
// its kind but fails that check.
bool AtlasChatPacks::HasPacks(ChatPackKind kind) const {
    return std::any_of(Packs.begin(), Packs.end(), [&](const Pack& pack) { return pack.Kind == kind; });
}

bool AtlasChatPacks::CheckDlcPack(ChatPackKind kind, const std::string& packId) const {
    return std::any_of(Packs.begin(), Packs.end(),
                       [&](const Pack& pack) { return pack.Kind == kind && pack.Id == packId && !pack.Withdrawn; });
}

SpritePtr AtlasChatPacks::GetSprite(ChatPackKind kind, const std::string& packId, const std::string& codename) const {
    const auto lookIn = [&](const Pack& pack) -> SpritePtr {
        const SpriteAtlasPtr atlas = Service<SpriteLibrary>().GetAtlas(pack.Atlas);
        return atlas ? atlas->GetSprite(codename) : nullptr;
    };
    // The pack that was asked for comes first, so that it wins when two packs share a codename. An
    // empty id skips this pass.
    for (const Pack& pack : Packs)
        if (pack.Kind == kind && pack.Id == packId && !packId.empty())
            if (SpritePtr sprite = lookIn(pack))
                return sprite;
    // Then the first pack of the same kind that has the codename, in list order. Neither pass
    // skips withdrawn packs, so their items can still be drawn.
    for (const Pack& pack : Packs)
        if (pack.Kind == kind)
            if (SpritePtr sprite = lookIn(pack))
                return sprite;
    return nullptr;
}

std::optional<TableGiftProduct> AtlasChatPacks::GetProductDescription(const std::string& codename) const {
    return DlcTablePacks::FindGift(codename);
}

std::vector<AtlasChatPacks::Pack> AtlasChatPacks::Drawn() {
    // Both gift packs use one atlas; they differ in their id and in the withdrawn flag.
    return {{ChatPackKind::Smiles, "smiles_1", GameArt::SmilesPack},
            {ChatPackKind::Gifts, "gifts_1", GameArt::GiftsPack},
            {ChatPackKind::Gifts, "gifts_withdrawn", GameArt::GiftsPack, true}};
}

} // namespace qv
