#pragma once

#include "core/records/DlcPack.h"
#include "platform/graphics/Sprite.h"
#include "platform/sprites/SpriteAtlas.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

// The atlases of the downloaded packs of one kind, by pack codename, and their sprites by pack and name.
class DlcAtlases {
public:
    // Registers each pack's atlas under its codename, in list order. A pack without a bundle or an atlas has none;
    // of two packs with one codename the first is kept, and the second logged.
    void Init(std::vector<DlcPack> packs);

    // None for an unknown codename.
    platform::SpriteAtlasPtr GetAtlas(std::string_view codename) const;

    // The sprite of the pack with that id when its atlas has one, else the first of any atlas, in the order they were
    // added; none when no atlas has it.
    platform::SpritePtr GetSprite(std::string_view packId, std::string_view codename) const;
    platform::SpritePtr GetSprite(std::string_view codename) const;

    // The first pack with that id, or null.
    const DlcPack* GetDlcPackById(std::string_view id) const;
    const std::vector<DlcPack>& GetPacks() const { return _list; }

    // A pack with that id that is neither hidden nor deleted.
    bool CheckDlcPack(std::string_view id) const;

protected:
    DlcAtlases() = default;

private:
    std::vector<DlcPack> _list;
    std::vector<std::pair<std::string, platform::SpriteAtlasPtr>> _atlases;
};

// The smiles packs.
class DlcSmilesManager : public DlcAtlases {};

// The virtual-gift packs.
class DlcGiftsManager : public DlcAtlases {};

} // namespace qv
