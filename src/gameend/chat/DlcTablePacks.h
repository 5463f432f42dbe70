#pragma once

#include "table/services/TablePacks.h"

namespace qv {

class DlcAtlases;

// The table's packs from the content-pack manager's registries and the catalogue's virtual gifts.
class DlcTablePacks : public TablePacks {
public:
    bool Loaded(ChatPackKind kind) const override;
    bool HasPacks(ChatPackKind kind) const override;
    bool CheckDlcPack(ChatPackKind kind, const std::string& packId) const override;
    platform::SpritePtr GetSprite(ChatPackKind kind, const std::string& packId,
                                  const std::string& codename) const override;
    std::optional<TableGiftProduct> GetProductDescription(const std::string& codename) const override;

    // The gift `codename` of the catalogue's virtual gifts; none without a catalogue.
    static std::optional<TableGiftProduct> FindGift(const std::string& codename);

private:
    // Null until that kind's packs have been downloaded.
    static const DlcAtlases* Atlases(ChatPackKind kind);
};

} // namespace qv
