/*
 * Fetches a user's gifts and shows them as a list of rows. Show empties the view and sends the
 * request, Fill turns the answer into drawable cells, and a click on one opens the detail popup.
 * When that popup reports a deletion, the gift is taken out of both the cells and the fetched
 * list, and the rows are reloaded. The data is stored before Reload, since the list asks this
 * object for its row count and rows.
 */
#include "social/gifts/UserVirtualGiftsView.h"

#include "backend/http/HttpWrapper.h"
#include "backend/packs/DlcManager.h"
#include "core/managers/Managers.h"
#include "core/popups/PopupController.h"
#include "core/services/ProductCatalogue.h"
#include "platform/text/Format.h"
#include "social/gifts/UserVirtualGiftView.h"

namespace qv {

using namespace platform;

std::vector<UserVirtualGiftRowCellData> DrawableGifts(const std::vector<UserVirtualGift>& gifts,
                                                      const UserVirtualGiftClick& click) {
    std::vector<UserVirtualGiftRowCellData> cells;
    const auto* catalogue = Managers::Instance()->Products<ProductCatalogue>();
    const DlcManager* dlc = Managers::Instance()->DLC();
    const DlcGiftsManager* packs = dlc ? dlc->Gifts() : nullptr;
    // Without the catalogue or the packs nothing can be matched, so the result is empty.
    if (!catalogue || !packs)
        return cells;
    for (const UserVirtualGift& gift : gifts) {
        const ProductDescription* product = catalogue->GetUserVitrtualGift(gift.GiftId);
        if (!product || product->Deleted)
            continue;
        const DlcPack* pack = packs->GetDlcPackById(product->DlcPackId);
        if (!pack || pack->Deleted)
            continue;
        // Copies the catalogue entry, so the cell does not depend on the catalogue's pointer.
        // Order is kept, and two gifts of the same kind give two cells.
        cells.push_back({*product, gift, click});
    }
    return cells;
}

void UserVirtualGiftsView::Start() {
    if (Scroller)
        Scroller->SetDataSource(this);
}

int UserVirtualGiftsView::Rows() const {
    // At least one per row, which avoids a division by zero. GetCellView uses the same bound so
    // that the two agree.
    const int perRow = std::max(NumberOfCellsPerRow, 1);
    // Rounds up: seven gifts at three per row give (7 + 2) / 3 = 3 rows, and no gifts give 2 / 3 =
    // 0.
    return (static_cast<int>(_data.size()) + perRow - 1) / perRow;
}

void UserVirtualGiftsView::Reload() {
    if (Scroller)
        Scroller->ReloadData();
}

void UserVirtualGiftsView::Show(const std::string& userId) {
    HasChanges = false;
    UserVirtualGiftsDTO.reset();
    _data.clear();
    // Stored before the request, because the answer is compared with it. A late answer for an
    // earlier user is dropped.
    _userId = userId;
    Reload();
    const Ref<UserVirtualGiftsView> self(this);
    Managers::Instance()->Http()->UserVirtualGiftsList(
        userId, [self, userId](const HttpResponseResult&, const std::optional<qv::UserVirtualGiftsDTO>& list) {
            if (self && list && self->_userId == userId)
                self->Fill(*list);
        });
}

void UserVirtualGiftsView::Fill(const qv::UserVirtualGiftsDTO& list) {
    // Counts the fetched gifts, including those that DrawableGifts leaves out, so it can exceed
    // the number of cells.
    if (Count)
        Count->SetText(Format("({0})", list.UserGifts.size()));
    UserVirtualGiftsDTO = list;
    const Ref<UserVirtualGiftsView> self(this);
    // The callback is copied into the cells and may be called later, so it checks that the view is
    // still there.
    _data = DrawableGifts(list.UserGifts, [self](const UserVirtualGiftRowCellData& data, Ref<RectTransform> rect) {
        if (self)
            self->OnClickCell(data, rect);
    });
    Reload();
}

void UserVirtualGiftsView::OnClickCell(const UserVirtualGiftRowCellData& data, Ref<RectTransform> rect) {
    const Ref<UserVirtualGiftsView> self(this);
    UserVirtualGiftView::Open(data, rect, [self](const UserVirtualGiftArgs& deleted) {
        if (self)
            self->Deleted(deleted);
    });
}

void UserVirtualGiftsView::Deleted(const UserVirtualGiftArgs& args) {
    if (!args.Data.UserVirtualGift)
        return;
    // Refers to the copy inside the arguments and not to a cell, so it stays valid while the cells
    // are erased.
    const std::string& id = args.Data.UserVirtualGift->Id;
    HasChanges = true;
    std::erase_if(_data, [&](const UserVirtualGiftRowCellData& cell) {
        return cell.UserVirtualGift && cell.UserVirtualGift->Id == id;
    });
    // Keeps the fetched list in step with the cells, so the deleted gift does not remain in it.
    if (UserVirtualGiftsDTO)
        UserVirtualGiftsDTO->Remove(id);
    Reload();
}

CellView& UserVirtualGiftsView::GetCellView(VirtualList& list, int dataIndex, int) {
    UserVirtualGiftCellView& row = list.GetCellView(*CellTemplate);
    // The row index becomes the index of its first gift: row 2 at three per row starts at gift 6.
    row.SetData(_data, dataIndex * std::max(NumberOfCellsPerRow, 1));
    return row;
}

} // namespace qv
