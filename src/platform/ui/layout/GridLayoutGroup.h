#pragma once

#include "platform/ui/layout/LayoutGroup.h"

namespace qv::platform {

// Cells of one size, row by row.
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 CellSize{100, 100};
    Vector2 Spacing;
    int Columns = 0; // 0: as many as fit.

    LayoutRequest Measure(Axis axis) const override;
    void NoteInputs(LayoutInputs& inputs) const override;

protected:
    void ArrangeChildren(Axis axis) override;

private:
    int ColumnsFor(int cells) const;
    float Length(Axis axis, int cells, int columns) const;
};

} // namespace qv::platform
