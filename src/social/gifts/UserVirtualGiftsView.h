#pragma once

#include "platform/ui/Text.h"
#include "social/gifts/UserVirtualGiftCells.h"

#include <optional>

namespace qv {

// The full list of a user's gifts, fetched from the back end, in rows.
class UserVirtualGiftsView : public platform::Component, public platform::ListDataSource {
public:
    platform::Ref<platform::Text> Count;
    float CellViewSize = 192;
    int NumberOfCellsPerRow = 3;
    platform::Ref<platform::VirtualList> Scroller;
    platform::Ref<UserVirtualGiftCellView> CellTemplate;
    bool HasChanges = false;
    std::optional<qv::UserVirtualGiftsDTO> UserVirtualGiftsDTO;

    void Show(const std::string& userId);
    // Shows a fetched list.
    void Fill(const qv::UserVirtualGiftsDTO& list);
    void OnClickCell(const UserVirtualGiftRowCellData& data, platform::Ref<platform::RectTransform> rect);
    void Deleted(const UserVirtualGiftArgs& args);

    const std::vector<UserVirtualGiftRowCellData>& Cells() const { return _data; }
    int Rows() const;

    int GetNumberOfCells(platform::VirtualList&) override { return Rows(); }
    float GetCellViewSize(platform::VirtualList&, int) override { return CellViewSize; }
    platform::CellView& GetCellView(platform::VirtualList& list, int dataIndex, int cellIndex) override;

protected:
    void Start() override;

private:
    void Reload();

    std::vector<UserVirtualGiftRowCellData> _data;
    std::string _userId;
};

// The cells the catalogue and the packs can draw: a gift whose catalogue entry or pack is missing or deleted is left
// out. `click` goes into every cell.
std::vector<UserVirtualGiftRowCellData> DrawableGifts(const std::vector<UserVirtualGift>& gifts,
                                                      const UserVirtualGiftClick& click);

} // namespace qv
