#pragma once

#include "table/services/TablePacks.h"

#include <string>
#include <vector>

namespace qv {

// Smile and gift packs whose pictures are atlases of the sprite library, for the development scenes and tests; the
// gifts' catalogue entries come from the catalogue manager.
class AtlasChatPacks : public TablePacks {
public:
    struct Pack {
        ChatPackKind Kind = ChatPackKind::Smiles;
        std::string Id;
        std::string Atlas;
        bool Withdrawn = false; // Hidden or deleted: its items are not offered.
    };

    std::vector<Pack> Packs;

    bool Loaded(ChatPackKind kind) const override;
    bool HasPacks(ChatPackKind kind) const override;
    bool CheckDlcPack(ChatPackKind kind, const std::string& packId) const override;
    platform::SpritePtr GetSprite(ChatPackKind kind, const std::string& packId,
                                  const std::string& codename) const override;
    std::optional<TableGiftProduct> GetProductDescription(const std::string& codename) const override;

    // The drawn stand-ins: "smiles_1" and "gifts_1", and the withdrawn gifts pack "gifts_withdrawn".
    static std::vector<Pack> Drawn();
};

} // namespace qv
