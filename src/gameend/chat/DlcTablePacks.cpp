/*
 * Answers questions about packs and gifts by asking the managers anew on each call. Nothing is
 * cached here, so packs that arrive later are seen without any notice. A missing manager, registry
 * or catalogue gives the same answer as an item that isn't there: false, null or none.
 */
#include "gameend/chat/DlcTablePacks.h"

#include "backend/packs/DlcAtlases.h"
#include "backend/packs/DlcManager.h"
#include "core/managers/Managers.h"
#include "core/services/ChatCatalogue.h"

#include <algorithm>

namespace qv {

using namespace platform;

// Every kind other than Smiles is answered from the gift packs, so a new kind needs its own branch
// here.
const DlcAtlases* DlcTablePacks::Atlases(ChatPackKind kind) {
    Managers* managers = Managers::Instance();
    const DlcManager* packs = managers ? managers->DLC() : nullptr;
    if (!packs)
        return nullptr;
    if (kind == ChatPackKind::Smiles)
        return packs->Smiles();
    return packs->Gifts();
}

bool DlcTablePacks::Loaded(ChatPackKind kind) const {
    return Atlases(kind) != nullptr;
}

bool DlcTablePacks::HasPacks(ChatPackKind kind) const {
    const DlcAtlases* atlases = Atlases(kind);
    // A registry can be loaded and still hold no packs, which is where this differs from Loaded.
    return atlases && !atlases->GetPacks().empty();
}

bool DlcTablePacks::CheckDlcPack(ChatPackKind kind, const std::string& packId) const {
    const DlcAtlases* atlases = Atlases(kind);
    return atlases && atlases->CheckDlcPack(packId);
}

SpritePtr DlcTablePacks::GetSprite(ChatPackKind kind, const std::string& packId, const std::string& codename) const {
    const DlcAtlases* atlases = Atlases(kind);
    if (!atlases)
        return nullptr;
    // Without a pack id the registry is asked by codename alone.
    return packId.empty() ? atlases->GetSprite(codename) : atlases->GetSprite(packId, codename);
}

std::optional<TableGiftProduct> DlcTablePacks::GetProductDescription(const std::string& codename) const {
    return FindGift(codename);
}

// Static, so a gift can be looked up without an instance. A deleted gift is found too, with its
// flag copied into the result for the caller to judge. If two gifts share a codename, the first
// one wins.
std::optional<TableGiftProduct> DlcTablePacks::FindGift(const std::string& codename) {
    Managers* managers = Managers::Instance();
    const ChatCatalogue* catalogue = managers ? managers->Products<ChatCatalogue>() : nullptr;
    const auto* gifts = catalogue ? catalogue->VirtualGifts() : nullptr;
    if (!gifts)
        return std::nullopt;
    const auto found = std::find_if(gifts->begin(), gifts->end(),
                                    [&](const ProductDescription& gift) { return gift.Codename == codename; });
    if (found == gifts->end())
        return std::nullopt;
    return TableGiftProduct{.Codename = found->Codename, .Deleted = found->Deleted};
}

} // namespace qv
