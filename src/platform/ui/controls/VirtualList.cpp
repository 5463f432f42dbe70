/*
 * Shows a long list with only about as many cell objects as the viewport needs. `ReloadData` asks
 * the source for the count and sizes and stores a slot per index; each move then finds the slots
 * in sight, returns the other cells to the pool and has the source supply the missing ones. Code
 * that runs during a fill may ask for a reload or clear the list, so `_filling` defers the one and
 * `FillRange` checks for the other.
 */
#include "platform/ui/controls/VirtualList.h"

#include "platform/scene/Description.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Align.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace qv::platform {

namespace {

// A cell that only touches the viewport's edge is out of sight, whichever way the position was rounded.
constexpr float EdgeSlack = 0.01f;

// Stretches `rect` across its parent and puts it `start` from the parent's top or left edge.
void PlaceAlong(RectTransform& rect, Axis direction, float start, float size, const Insets& margin) {
    if (direction == Axis::Vertical) {
        rect.AnchorMin = Align::TopLeft;
        rect.AnchorMax = Align::TopRight;
        // Positive y is up, so a start of 100 and a size of 40 span -140 to -100 from the top.
        rect.SetOffsets({margin.Left, -start - size}, {-margin.Right, -start});
    } else {
        rect.AnchorMin = Align::BottomLeft;
        rect.AnchorMax = Align::TopLeft;
        rect.SetOffsets({start, margin.Bottom}, {start + size, -margin.Top});
    }
}

} // namespace

void VirtualList::ReloadData(float normalizedPosition) {
    if (*_filling) { // Asked for by a cell that is being filled.
        _reloadAt = normalizedPosition;
        return;
    }
    _reloadAt.reset();
    // The empty range pools all cells, so that each one in sight is filled anew. The content is
    // sized before the progress is set, because the scroll range depends on its size.
    RecycleOutside(0, 0);
    MeasureCells();
    SizeContent();
    SetProgress(Direction(), normalizedPosition);
}

void VirtualList::RefreshActiveCellViews() {
    for (CellView* cell : ActiveCells())
        cell->RefreshCellView();
}

void VirtualList::ClearAll() {
    RecycleOutside(0, 0);
    for (CellView* cell : std::exchange(_cells, {}))
        if (cell)
            cell->GetGameObject().DestroyImmediate();
    _slots.clear();
    SizeContent();
    SetScrollPosition(0);
}

void VirtualList::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing) {
    // Until a pending reload has run, the slots describe the earlier data.
    if (_reloadAt)
        ReloadData(*_reloadAt);
    if (_slots.empty())
        return SetScrollPosition(0);
    const Slot& slot = _slots[std::clamp(dataIndex, 0, NumberOfCells() - 1)];
    const float pitch = slot.Size + (useSpacing ? Spacing : 0);
    // With a start of 500, a size of 80, a used spacing of 20, both offsets 0.5 and a viewport of
    // 300, the target is 500 + 50 - 150 = 400.
    SetScrollPosition(slot.Start + cellOffset * pitch - scrollerOffset * ViewportSize()[Direction()]);
}

std::vector<CellView*> VirtualList::ActiveCells() const {
    std::vector<CellView*> shown;
    for (CellView* cell : _cells)
        if (cell && cell->_dataIndex >= 0)
            shown.push_back(cell);
    std::ranges::sort(shown, {}, &CellView::_dataIndex);
    return shown;
}

// Hands `use` a copy sorted by index, so `_cells` may grow meanwhile. Up to 64 cells, pooled ones
// included, the copy stays off the heap.
template <class Use>
void VirtualList::WithActiveCells(Use use) const {
    constexpr std::size_t few = 64;
    if (_cells.size() > few) {
        auto shown = ActiveCells();
        use(std::span<CellView* const>(shown));
        return;
    }
    std::array<CellView*, few> onStack;
    std::size_t count = 0;
    for (CellView* cell : _cells)
        if (cell && cell->_dataIndex >= 0)
            onStack[count++] = cell;
    const auto shown = std::span(onStack).first(count);
    std::ranges::sort(shown, {}, &CellView::_dataIndex);
    use(std::span<CellView* const>(shown));
}

std::string VirtualList::Describe() const {
    return Description(ScrollView::Describe()).Add("cells", NumberOfCells());
}

void VirtualList::LateUpdate() {
    if (_reloadAt)
        ReloadData(*_reloadAt);
    ScrollView::LateUpdate();
}

void VirtualList::MeasureCells() {
    _slots.clear();
    ListDataSource* source = DataSource();
    const int count = source ? source->GetNumberOfCells(*this) : 0;
    // A leading padding of 10, sizes of 40 and 60 and a spacing of 5 give starts of 10 and 55; the
    // content then ends at 115 plus the trailing padding.
    float start = Vertical ? Padding.Top : Padding.Left;
    for (int i = 0; i < count; ++i) {
        _slots.push_back({start, source->GetCellViewSize(*this, i)});
        start += _slots.back().Size + Spacing;
    }
}

void VirtualList::SizeContent() {
    const float end = _slots.empty() ? 0 : _slots.back().Start + _slots.back().Size;
    if (Content)
        PlaceAlong(*Content, Direction(), 0, end + (Vertical ? Padding.Bottom : Padding.Right), {});
}

void VirtualList::OnMoved() {
    if (*_filling)
        return;
    const float from = ScrollPosition() + EdgeSlack;
    const float to = ScrollPosition() + ViewportSize()[Direction()] - EdgeSlack;
    const auto countWhile = [this](auto holds) -> int {
        return std::ranges::partition_point(_slots, holds) - _slots.begin();
    };
    // Both are binary searches, which need starts and ends in ascending order. With sizes of 50,
    // no spacing and a viewport of 100, position 75 shows indices 1 to 3, and position 50 shows 1
    // and 2.
    const int first = countWhile([from](const Slot& slot) { return slot.Start + slot.Size <= from; });
    const int end = countWhile([to](const Slot& slot) { return slot.Start < to; });

    _filling = true;
    // Recycling first lets the cells that leave serve the indices that enter, instead of new
    // clones.
    RecycleOutside(first, end);
    FillRange(first, end);
    _filling = false;
}

void VirtualList::FillRange(int first, int end) {
    WithActiveCells([&](std::span<CellView* const> shown) { FillRange(first, end, shown); });
}

void VirtualList::FillRange(int first, int end, std::span<CellView* const> shown) {
    for (int index = first; index < end; ++index) {
        if (std::ranges::binary_search(shown, index, {}, &CellView::_dataIndex))
            continue;
        // The source may have dropped data since the last reload.
        ListDataSource* source = DataSource();
        if (!source || index >= source->GetNumberOfCells(*this))
            return;
        CellView& cell = source->GetCellView(*this, index, index);
        if (index >= NumberOfCells()) // Filling the cell cleared the list.
            return;
        PlaceCell(cell, index);
        // Pooled cells are moved last, so the shown ones take sibling places from 0 in data order:
        // index 8 in a range from 5 gets 3.
        cell.GetGameObject().SetSiblingIndex(index - first);
    }
}

CellView& VirtualList::TakeCell(CellView& cellTemplate) {
    std::erase(_cells, nullptr);
    // A taken cell counts as pooled until `PlaceCell` gives it an index, so a second take from the
    // same template before then returns the same cell.
    const auto pooled = std::ranges::find_if(
        _cells, [&](const CellView* cell) { return cell->_dataIndex < 0 && cell->_template == &cellTemplate; });
    CellView* cell = pooled == _cells.end() ? nullptr : pooled->Get();
    if (!cell) {
        cell = cellTemplate.GetGameObject().Clone(&Content->GetGameObject()).GetComponent<CellView>();
        cell->_template = cellTemplate;
        _cells.push_back(cell);
    }
    cell->GetGameObject().SetActive(true);
    return *cell;
}

void VirtualList::PlaceCell(CellView& cell, int index) {
    cell._dataIndex = index;
    if (RectTransform* rect = cell.GetRectTransform())
        PlaceAlong(*rect, Direction(), _slots[index].Start, _slots[index].Size, Padding);
}

void VirtualList::RecycleOutside(int first, int end) {
    WithActiveCells([&](std::span<CellView* const> shown) { RecycleOutside(first, end, shown); });
}

void VirtualList::RecycleOutside(int first, int end, std::span<CellView* const> shown) {
    for (CellView* cell : shown) {
        if (cell->_dataIndex < first || cell->_dataIndex >= end) {
            cell->_dataIndex = -1;
            cell->GetGameObject().SetActive(false);
            cell->GetGameObject().SetAsLastSibling();
        }
    }
}

} // namespace qv::platform
