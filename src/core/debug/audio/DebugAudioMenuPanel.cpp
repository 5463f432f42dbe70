/*
 * Keeps the menu's rows as plain data and fills a cell whenever the list asks for one by index.
 */
#include "core/debug/audio/DebugAudioMenuPanel.h"

#include "platform/scene/GameObject.h"

namespace qv {

using namespace platform;

void DebugAudioMenuPanel::ReloadData(std::vector<DebugAudioMenuItemData> list) {
    // A source that is already set is kept, so this runs on the first load only.
    if (!Scroller->DataSource())
        Scroller->SetDataSource(this);
    Clear();
    _data = std::move(list);
    Scroller->ReloadData();
}

void DebugAudioMenuPanel::Clear() {
    _data.clear();
    Scroller->ClearAll();
}

CellView& DebugAudioMenuPanel::GetCellView(VirtualList& list, int dataIndex, int) {
    DebugAudioMenuItem& row = list.GetCellView(*CellViewTemplate);
    row.GetGameObject().SetName("Cell " + std::to_string(dataIndex));
    // Name and data are set on each request, so nothing of an earlier index remains.
    row.SetData(_data[dataIndex]);
    return row;
}

} // namespace qv
