/*
 * Holds the cell data and answers the scroll list's questions about count, height and content.
 * ReloadData takes over a new list and has the scroller ask again.
 */
#include "menu/rooms/RoomJoinPanel.h"

#include "platform/scene/GameObject.h"

namespace qv {

using namespace platform;

void RoomJoinPanel::ReloadData(std::vector<RoomJoinItemData> list) {
    if (!Scroller)
        return;
    if (!Scroller->DataSource())
        Scroller->SetDataSource(this);
    Clear();
    // Must follow Clear, which empties `_data` and would otherwise wipe the new list.
    _data = std::move(list);
    Scroller->ReloadData();
}

void RoomJoinPanel::Clear() {
    _data.clear();
    if (Scroller)
        Scroller->ClearAll();
}

int RoomJoinPanel::GetNumberOfCells(VirtualList&) {
    return static_cast<int>(_data.size());
}

float RoomJoinPanel::GetCellViewSize(VirtualList&, int) {
    return CellHeight;
}

CellView& RoomJoinPanel::GetCellView(VirtualList& list, int dataIndex, int) {
    RoomJoinItemView& cell = list.GetCellView(*CellViewTemplate);
    cell.GetGameObject().SetName("Cell " + std::to_string(dataIndex));
    // The index has to be within the current data, as operator[] does no check.
    cell.SetData(_data[static_cast<std::size_t>(dataIndex)]);
    return cell;
}

} // namespace qv
