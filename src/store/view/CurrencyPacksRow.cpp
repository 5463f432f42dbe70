/*
 * Fills a fixed set of cells from the catalogue each time the row is enabled, taking only packs of
 * the row's own currency. Without a catalogue, all the cells are switched off.
 */
#include "store/view/CurrencyPacksRow.h"

#include "core/managers/Managers.h"
#include "core/text/NumberExteneded.h"
#include "store/ProductListManager.h"

namespace qv {

using namespace platform;

void CurrencyPacksRow::Fill() {
    const ProductListManager* products = Managers::Instance()->Products();
    const std::vector<ProductDescription>* packs = products ? products->CurrencyPacks() : nullptr;
    std::size_t used = 0;
    if (packs)
        for (const ProductDescription& pack : *packs) {
            // Packs beyond the number of cells are left out.
            if (used >= Cells.size())
                break;
            const bool isGems = pack.Gems > 0;
            // Gems decide the kind: a pack with 100 gems and 500 chips belongs to the gems row
            // only. A pack with neither is shown in no row.
            if (pack.Hidden || isGems != Gems || (!Gems && pack.Chips <= 0))
                continue;
            const Cell& cell = Cells[used++];
            if (cell.Root)
                cell.Root->SetActive(true);
            if (cell.Name)
                cell.Name->SetText(ProductListManager::GetCurrencyPacksNameLocalized(pack));
            if (cell.Description)
                cell.Description->SetText(ProductListManager::GetCurrencyPacksDescriptionLocalized(pack));
            if (cell.Amount)
                cell.Amount->SetText(NumberExteneded::ToNamedString(Gems ? pack.Gems : pack.Chips));
        }
    // Cells may still show packs from an earlier fill.
    for (std::size_t i = used; i < Cells.size(); ++i)
        if (Cells[i].Root)
            Cells[i].Root->SetActive(false);
}

} // namespace qv
