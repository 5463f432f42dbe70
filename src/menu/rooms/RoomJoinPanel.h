/*
 * Declares the panel between the room cells and the virtual list, which asks it for views by data
 * index instead of holding the data itself.
 */
#pragma once

#include "menu/rooms/RoomJoinItemView.h"
#include "platform/ui/controls/VirtualList.h"

#include <vector>

namespace qv {

// Feeds the room list's cells to its virtual scroll list.
class RoomJoinPanel : public platform::Component, public platform::ListDataSource {
public:
    // The same for each cell, so ten rooms take 1600 units of height before any spacing.
    static constexpr float CellHeight = 160;

    platform::Ref<platform::VirtualList> Scroller;
    platform::Ref<RoomJoinItemView> CellViewTemplate;

    void ReloadData(std::vector<RoomJoinItemData> list);
    void Clear();

    const std::vector<RoomJoinItemData>& Data() const { return _data; }

    int GetNumberOfCells(platform::VirtualList& list) override;
    float GetCellViewSize(platform::VirtualList& list, int dataIndex) override;
    platform::CellView& GetCellView(platform::VirtualList& list, int dataIndex, int cellIndex) override;

private:
    // Owned by the panel and replaced as a whole by ReloadData, never merged.
    std::vector<RoomJoinItemData> _data;
};

} // namespace qv
