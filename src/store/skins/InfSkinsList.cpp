/*
 * Supplies a VirtualList with skins, one to a cell or several to a row. SetData stores the items
 * and reloads the scroller; the counts and cells given to it come from those stored items.
 */
#include "store/skins/InfSkinsList.h"

#include "store/skins/InfSkinsGrid.h"

#include <algorithm>

namespace qv {

using namespace platform;

void InfSkinsAdapter::SetData(InfSkinsItems items) {
    if (!*_initiated) {
        if (Scroller)
            Scroller->SetDataSource(this);
        _initiated = true;
        return;
    }
    _data = std::move(items);
    if (Scroller)
        Scroller->ReloadData(Scroller->NormalizedScrollPosition());
}

const std::vector<InfSkinsItemData>& InfSkinsAdapter::Items() const {
    static const std::vector<InfSkinsItemData> none;
    // A null list reads as empty, so callers need no check.
    return *_data ? **_data : none;
}

CellView& InfSkinsList::GetCellView(VirtualList& list, int dataIndex, int) {
    InfSkinsItem& cell = list.GetCellView(*CellViewTemplate);
    cell.GetGameObject().SetName("Cell " + std::to_string(dataIndex));
    cell.SetData(&Items()[static_cast<std::size_t>(dataIndex)]);
    return cell;
}

int InfSkinsGrid::GetNumberOfCells(VirtualList&) {
    // At least 1, which keeps the division below from dividing by zero.
    const int perRow = std::max(1, NumberOfCellsPerRow);
    // Rounds up to count a part-filled last row: 5 skins at 2 a row give (5 + 1) / 2 = 3.
    return (static_cast<int>(Items().size()) + perRow - 1) / perRow;
}

CellView& InfSkinsGrid::GetCellView(VirtualList& list, int dataIndex, int) {
    InfSkinsRow& row = list.GetCellView(*CellViewTemplate);
    const int perRow = std::max(1, NumberOfCellsPerRow);
    const int first = dataIndex * perRow;
    row.GetGameObject().SetName("Cell " + std::to_string(first) + " to " + std::to_string(first + perRow - 1));
    row.SetData(*_data, first);
    return row;
}

} // namespace qv
