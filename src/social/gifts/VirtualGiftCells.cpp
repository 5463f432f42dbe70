/*
 * Draws catalogue gifts with their price in chips, several to a row. The row view hands
 * consecutive entries to its cell views, and a cell takes its picture from the gift's pack and its
 * price from the store product with the same codename. A click returns the cell's copy of the
 * entry and its rectangle to the callback that came with the data.
 */
#include "social/gifts/VirtualGiftCells.h"

#include "core/managers/Managers.h"
#include "core/services/ProductCatalogue.h"
#include "social/gifts/UserVirtualGiftCells.h"

#include <string>

namespace qv {

using namespace platform;

void VirtualGiftRowCellView::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    methods.Add("OnClick", &VirtualGiftRowCellView::OnClick);
}

void VirtualGiftRowCellView::SetData(const VirtualGiftRowCellData* data) {
    // Copied so that a click can still report the gift after the caller's list has changed. Null
    // clears the copy and hides the cell.
    _data = data ? std::optional(*data) : std::nullopt;
    GetGameObject().SetActive(data != nullptr);
    if (!data)
        return;
    if (GiftNormalizer)
        GiftNormalizer->SpriteNormalize(GiftSprite(data->ProductDescription));
    if (ChipsPriceLabel) {
        const auto* catalogue = Managers::Instance()->Products<ProductCatalogue>();
        // The price belongs to the store product, not to the description. If the catalogue or the
        // product is missing, the label reads 0.
        const StoreProduct* product = catalogue ? catalogue->GetProduct(data->ProductDescription.Codename) : nullptr;
        ChipsPriceLabel->SetText(std::to_string(product ? product->PriceChips : 0));
    }
}

void VirtualGiftRowCellView::OnClick() {
    if (_data && _data->OnClick)
        _data->OnClick(*_data, Ref(GetRectTransform()));
}

void VirtualGiftCellView::SetData(const std::vector<VirtualGiftRowCellData>& list, int first) {
    for (std::size_t i = 0; i < rowCellViews.size(); ++i) {
        // Past the end of the list the view gets null and hides: with four entries, three views
        // and `first` 3, just the first view is filled.
        const std::size_t index = static_cast<std::size_t>(first) + i;
        if (rowCellViews[i])
            rowCellViews[i]->SetData(index < list.size() ? &list[index] : nullptr);
    }
}

} // namespace qv
