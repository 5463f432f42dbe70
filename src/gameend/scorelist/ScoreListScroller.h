#pragma once

#include "engine/score/ScoreList.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/controls/VirtualList.h"

#include <vector>

namespace qv {

// The row list of a score list style view: it feeds a virtual list with fixed-height rows and, on reload, shows
// the last of them.
class ScoreListScroller : public platform::Component, public platform::ListDataSource {
public:
    static constexpr float RowHeight = 56;

    platform::Ref<platform::VirtualList> Scroller;

    // Replaces the rows by those of `scoreList`.
    virtual void LoadData(const ScoreList& scoreList, int gameLeader) = 0;

    // Puts the rows on screen and jumps to the last one.
    void ReloadData();

    // No rows, and no row views.
    void Clear();

    float GetCellViewSize(platform::VirtualList&, int) override { return RowHeight; }

protected:
    // Where the last row ends up: this many rows past the top of the viewport's first row.
    virtual float LastRowCellOffset() const { return 0; }

    virtual void ClearData() = 0;

    // Makes this the list's data source if it has none yet.
    void TakeList();
};

// The rows of one style: records of type `Data` shown by copies of a `Row`, which has `SetData(const Data&)`.
template <class Data, class Row>
class ScoreListRows : public ScoreListScroller {
public:
    platform::Ref<Row> CellViewTemplate;

    int GetNumberOfCells(platform::VirtualList&) override { return static_cast<int>(_data.size()); }

    platform::CellView& GetCellView(platform::VirtualList& list, int dataIndex, int) override {
        Row& row = list.GetCellView(*CellViewTemplate);
        row.GetGameObject().SetName("Cell " + std::to_string(dataIndex));
        row.SetData(_data.at(dataIndex));
        return row;
    }

    const std::vector<Data>& Records() const { return _data; }

protected:
    void ClearData() override { _data.clear(); }

    std::vector<Data> _data;
};

} // namespace qv
