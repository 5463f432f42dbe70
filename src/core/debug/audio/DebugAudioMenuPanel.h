/*
 * Answers the list's questions about row count, height and cells from one vector.
 */
#pragma once

#include "core/debug/audio/DebugAudioMenuItem.h"
#include "platform/ui/controls/VirtualList.h"

#include <vector>

namespace qv {

// Feeds the audio menu's list.
class DebugAudioMenuPanel : public platform::Component, public platform::ListDataSource {
public:
    platform::Ref<platform::VirtualList> Scroller;
    // Handed to the list for each cell; its type decides what GetCellView can fill.
    platform::Ref<DebugAudioMenuItem> CellViewTemplate;

    // Shows `list` from the top.
    void ReloadData(std::vector<DebugAudioMenuItemData> list);
    void Clear();

    // Follows _data directly, so a change to the vector must be followed by a reload or a clear.
    int GetNumberOfCells(platform::VirtualList&) override { return static_cast<int>(_data.size()); }
    float GetCellViewSize(platform::VirtualList&, int) override { return RowHeight; }
    platform::CellView& GetCellView(platform::VirtualList& list, int dataIndex, int cellIndex) override;

private:
    static constexpr float RowHeight = 80;

    // Indexed by the list's dataIndex; each row is given a copy of its element.
    std::vector<DebugAudioMenuItemData> _data;
};

} // namespace qv
