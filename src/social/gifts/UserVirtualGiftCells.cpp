/*
 * Draws received gifts as cells in a row and reports clicks on them. The row view deals out
 * consecutive gifts of a list to its cell views, and a cell copies its gift, looks up the picture
 * in the gift's pack and writes the count. A click then passes that copy, with the cell's
 * rectangle, to the callback stored in the data.
 */
#include "social/gifts/UserVirtualGiftCells.h"

#include "backend/packs/DlcManager.h"
#include "core/managers/Managers.h"

#include <string>

namespace qv {

using namespace platform;

SpritePtr GiftSprite(const ProductDescription& gift) {
    const DlcManager* dlc = Managers::Instance()->DLC();
    const DlcGiftsManager* gifts = dlc ? dlc->Gifts() : nullptr;
    // The manager and its gifts part may both be null, and either case ends in a null sprite,
    // which the caller has to handle.
    return gifts ? gifts->GetSprite(gift.DlcPackId, gift.Codename) : nullptr;
}

void UserVirtualGiftRowCellView::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    methods.Add("OnClick", &UserVirtualGiftRowCellView::OnClick);
}

void UserVirtualGiftRowCellView::SetData(const UserVirtualGiftRowCellData* data) {
    // The cell keeps a copy, so a later click does not depend on the list that the pointer came
    // from. Null also drops the old copy, which leaves OnClick with nothing to report.
    _data = data ? std::optional(*data) : std::nullopt;
    GetGameObject().SetActive(data != nullptr);
    if (!data)
        return;
    if (GiftNormalizer) {
        const SpritePtr sprite = GiftSprite(data->ProductDescription);
        GiftNormalizer->SpriteNormalize(sprite ? sprite : Placeholder);
    }
    if (CountLabel && data->UserVirtualGift)
        CountLabel->SetText("x" + std::to_string(data->UserVirtualGift->Count));
}

void UserVirtualGiftRowCellView::OnClick() {
    if (_data && _data->OnClick)
        _data->OnClick(*_data, Ref(GetRectTransform()));
}

void UserVirtualGiftCellView::SetData(const std::vector<UserVirtualGiftRowCellData>& list, int first) {
    for (std::size_t i = 0; i < rowCellViews.size(); ++i) {
        // With three views and seven gifts, a row starting at 6 shows gift 6 in its first view and
        // hides the other two. `first` must not be negative, as the cast would turn it into a huge
        // index.
        const std::size_t index = static_cast<std::size_t>(first) + i;
        if (rowCellViews[i])
            rowCellViews[i]->SetData(index < list.size() ? &list[index] : nullptr);
    }
}

} // namespace qv
