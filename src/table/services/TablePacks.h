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

// What the table needs of the store's catalogue and of the downloaded smile and gift packs, which the store
// provides. Everything is looked up by name only; this stand-in knows nothing.
class TablePacks : public platform::Component {
public:
    virtual bool SmilesLoaded() const { return false; }
    virtual bool GiftsLoaded() const { return false; }
    virtual platform::SpritePtr GetSmileSprite(const std::string& /*codename*/) const { return nullptr; }
    virtual platform::SpritePtr GetGiftSprite(const std::string& /*codename*/) const { return nullptr; }
    virtual std::optional<TableGiftProduct> GetProductDescription(const std::string& /*codename*/) const {
        return std::nullopt;
    }
};

} // namespace qv
