#pragma once

#include "platform/graphics/Sprite.h"
#include "platform/scene/Component.h"

#include <optional>
#include <string>

namespace qv {

// A catalogue entry of a virtual gift, as far as the table needs it.
struct TableGiftProduct {
    std::string Codename;
    bool Deleted = false;
};

// The two kinds of downloaded packs.
enum class ChatPackKind { Smiles, Gifts };

// What the table and its chat need of the store's catalogue and of the downloaded smile and gift packs, which the
// content-pack manager provides. Everything is looked up by name only, never as a path; this stand-in knows nothing.
class TablePacks : public platform::Component {
public:
    // The pictures of the kind are known (its sprite manager is there).
    virtual bool Loaded(ChatPackKind /*kind*/) const { return false; }
    // At least one pack of the kind is known.
    virtual bool HasPacks(ChatPackKind /*kind*/) const { return false; }
    // A loaded pack with this id that is neither hidden nor deleted.
    virtual bool CheckDlcPack(ChatPackKind /*kind*/, const std::string& /*packId*/) const { return false; }
    // The picture `codename` of pack `packId`, else of any pack of the kind; an empty id looks in all of them.
    virtual platform::SpritePtr GetSprite(ChatPackKind /*kind*/, const std::string& /*packId*/,
                                          const std::string& /*codename*/) const {
        return nullptr;
    }
    virtual std::optional<TableGiftProduct> GetProductDescription(const std::string& /*codename*/) const {
        return std::nullopt;
    }

    bool SmilesLoaded() const { return Loaded(ChatPackKind::Smiles); }
    bool GiftsLoaded() const { return Loaded(ChatPackKind::Gifts); }
    platform::SpritePtr GetSmileSprite(const std::string& codename) const {
        return GetSprite(ChatPackKind::Smiles, {}, codename);
    }
    platform::SpritePtr GetGiftSprite(const std::string& codename) const {
        return GetSprite(ChatPackKind::Gifts, {}, codename);
    }
};

} // namespace qv
