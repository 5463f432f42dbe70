/*
 * Fills a skin cell with its price and currency icon and sends the cell's buy request. SetSkin
 * stores the codename that PurchuseProduct later hands to the in-app manager, so a purchase
 * request needs an earlier SetSkin with a codename that isn't empty.
 */
#include "store/PurchaseInternalSkin.h"

#include "core/managers/Managers.h"
#include "core/text/NumberExteneded.h"
#include "store/InAppManager.h"
#include "store/ProductListManager.h"
#include "store/show/CurrencyIconsStorage.h"

namespace qv {

void PurchaseInternalSkin::SetSkin(const std::string& codename) {
    Codename = codename;
    // The codename is already stored, so a cell without a label can still buy.
    if (!CostLabel)
        return;
    const ProductDescription* skin = Managers::Instance()->Products()->GetSkin(codename);
    if (!skin) {
        CostLabel->SetText("?");
        return;
    }
    VirtualCurrency currency = VirtualCurrency::chips;
    if (skin->PriceGems > 0) {
        CostLabel->SetText(NumberExteneded::ToNamedString(skin->PriceGems));
        currency = VirtualCurrency::gems;
    } else if (skin->PriceChips > 0) {
        CostLabel->SetText(std::to_string(skin->PriceChips));
    } else {
        // A skin with neither price shows "0" and leaves the currency image as it was.
        CostLabel->SetText("0");
        return;
    }
    if (CurrencyIconsStorage::Instance)
        CurrencyIconsStorage::Instance->SetIcon(CurrencyImage.Get(), currency, IconType, IconScale);
}

void PurchaseInternalSkin::PurchuseProduct() {
    if (!Codename.empty())
        Managers::Instance()->InApp()->PurchaseInternalSkin(Codename);
}

} // namespace qv
