#pragma once

#include "platform/ui/controls/CellView.h"
#include "platform/ui/controls/ScrollView.h"

#include <concepts>
#include <optional>
#include <span>
#include <vector>

namespace qv::platform {

class VirtualList;

// Implemented by the component that feeds a `VirtualList`.
class ListDataSource {
public:
    virtual ~ListDataSource() = default;

    virtual int GetNumberOfCells(VirtualList& list) = 0;
    virtual float GetCellViewSize(VirtualList& list, int dataIndex) = 0;

    // A cell from `list.GetCellView(template)`, filled. Lists do not loop, so both indices are the same.
    virtual CellView& GetCellView(VirtualList& list, int dataIndex, int cellIndex) = 0;
};

// A scroll view that has cells only for the indices in sight. It runs downwards when `Vertical` is set, else to the
// right, and stretches its cells across. `Content` is the list's to size and to fill.
class VirtualList : public ScrollView {
public:
    float Spacing = 0;
    Insets Padding;

    // Null when none was set or it has been destroyed.
    ListDataSource* DataSource() const { return dynamic_cast<ListDataSource*>(_source.Get()); }

    // The list reloads in its next late update, unless it is told to before that.
    template <std::derived_from<ListDataSource> T>
    void SetDataSource(T* source) {
        _source = source;
        _reloadAt = 0;
    }

    // For the data source: a recycled or new copy of the template, switched on.
    template <std::derived_from<CellView> T>
    T& GetCellView(T& cellTemplate) {
        return static_cast<T&>(TakeCell(cellTemplate));
    }

    // Asks for count, sizes and cells again. Pass `NormalizedScrollPosition()` to stay in place.
    void ReloadData(float normalizedPosition = 0);

    // Calls `RefreshCellView` on the cells in sight.
    void RefreshActiveCellViews();

    // Destroys all cells, pooled ones too. The list stays empty until it is reloaded.
    void ClearAll();

    // Puts the point `cellOffset` cells past the start of a cell at `scrollerOffset` viewports past the start of
    // the viewport, as far as the range allows.
    void JumpToDataIndex(int dataIndex, float scrollerOffset = 0, float cellOffset = 0, bool useSpacing = true);

    float ScrollPosition() const { return Offset()[Direction()]; }
    void SetScrollPosition(float position) { SetOffset({position, position}); }

    // 0 at the start, and for a list that fits; 1 at the end.
    float NormalizedScrollPosition() const { return Progress(Direction()); }

    // As of the last reload.
    int NumberOfCells() const { return static_cast<int>(_slots.size()); }

    // In index order.
    std::vector<CellView*> ActiveCells() const;

    std::string Describe() const override;

protected:
    void OnMoved() override;
    void LateUpdate() override;

private:
    // Calls `use` with the span of `ActiveCells`, held on the stack when there are few cells.
    template <class Use>
    void WithActiveCells(Use use) const;

    struct Slot {
        float Start;
        float Size;
    };

    Axis Direction() const { return Vertical ? Axis::Vertical : Axis::Horizontal; }
    void MeasureCells();
    void SizeContent();
    void FillRange(int first, int end);
    void FillRange(int first, int end, std::span<CellView* const> shown);
    CellView& TakeCell(CellView& cellTemplate);
    void PlaceCell(CellView& cell, int index);
    void RecycleOutside(int first, int end);
    void RecycleOutside(int first, int end, std::span<CellView* const> shown);

    Ref<Component> _source;
    std::vector<Slot> _slots;
    std::vector<Ref<CellView>> _cells; // Shown and pooled.
    std::optional<float> _reloadAt;    // The normalised position of a reload that is due.
    Transient<bool> _filling;
};

} // namespace qv::platform
