#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <vector>

namespace qv {

// A row of the store's currency packs, chips or gems, from the catalogue: name, description and amount, nothing to
// buy them with.
class CurrencyPacksRow : public platform::Component {
public:
    struct Cell {
        platform::Ref<platform::GameObject> Root;
        platform::Ref<platform::Text> Name;
        platform::Ref<platform::Text> Description;
        platform::Ref<platform::Text> Amount;
    };

    bool Gems = false;
    std::vector<Cell> Cells;

    // Fills the cells in catalogue order; those left over are switched off.
    void Fill();

protected:
    void OnEnable() override { Fill(); }
};

} // namespace qv
