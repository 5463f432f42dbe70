/*
 * Connects a vector of row data to a virtual list that asks for its cells by index. SetData stores
 * the rows and tells the list to reload; the list then comes back through the data source
 * overrides for count, size and cells. One template serves both kinds of top, and the two classes
 * at the end fix its types.
 */
#pragma once

#include "menu/tops/Top20CellView.h"
#include "menu/tops/TopTempCellView.h"
#include "platform/ui/controls/VirtualList.h"

#include <vector>

namespace qv {

// Feeds a virtual list with one cell kind, named "Cell Top20 " and the index.
template <class Cell, class Data>
class TopScroller : public platform::Component, public platform::ListDataSource {
public:
    float CellViewSize = 84;
    platform::Ref<platform::VirtualList> Scroller;
    platform::Ref<Cell> CellTemplate;

    // Without a list the rows are only stored. The source is registered before the reload, which
    // reads from it, and only if it is not already this object.
    void SetData(std::vector<Data> data) {
        _data = std::move(data);
        if (!Scroller)
            return;
        if (Scroller->DataSource() != this)
            Scroller->SetDataSource(this);
        Scroller->ReloadData();
    }
    const std::vector<Data>& Items() const { return _data; }

    int GetNumberOfCells(platform::VirtualList&) override { return static_cast<int>(_data.size()); }
    float GetCellViewSize(platform::VirtualList&, int) override { return CellViewSize; }
    // CellTemplate is dereferenced unchecked, so it must be set before the list asks for a cell.
    platform::CellView& GetCellView(platform::VirtualList& list, int dataIndex, int) override {
        Cell& cell = list.GetCellView(*CellTemplate);
        cell.GetGameObject().SetName("Cell Top20 " + std::to_string(dataIndex));
        Fill(cell, _data[dataIndex]);
        return cell;
    }

private:
    // Overloads bridge the two cell interfaces: the cell type picks the one that compiles to the
    // right call.
    static void Fill(Top20CellView& cell, const Top20CellData& data) { cell.SetData(data); }
    static void Fill(TopTempCellView& cell, const TopTempCellData& data) {
        cell.Set(data.Rating, data.Score, data.Main, data.Place);
    }

    std::vector<Data> _data;
};

class Top20Scroller : public TopScroller<Top20CellView, Top20CellData> {};
class TopTempScroller : public TopScroller<TopTempCellView, TopTempCellData> {};

} // namespace qv
