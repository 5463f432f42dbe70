/*
 * Lays out equal cells in rows and reports the room they take. Measuring and arranging share
 * `ColumnsFor` and `Length`, so both work with the same grid. Without a fixed column count, the
 * rows follow from the current width, which must be settled before a height is measured.
 */
#include "platform/ui/layout/GridLayoutGroup.h"

#include <iterator>

namespace qv::platform {

namespace {

// A grid exactly as wide as its cells must not lose a column to rounding.
constexpr float Slack = 0.01f;

} // namespace

LayoutRequest GridLayoutGroup::Measure(Axis axis) const {
    const int cells = std::ssize(Members());
    const auto length = [&](int columns) { return Length(axis, cells, columns) + Padding.Total()[axis]; };
    // The width cannot depend on itself here: the least is one column, the preferred one row of
    // all cells.
    if (axis == Axis::Horizontal && Columns <= 0)
        return {length(1), length(std::max(cells, 1))};
    return {length(ColumnsFor(cells)), length(ColumnsFor(cells))};
}

void GridLayoutGroup::NoteInputs(LayoutInputs& inputs) const {
    LayoutGroup::NoteInputs(inputs);
    inputs.Add(CellSize);
    inputs.Add(Spacing);
    inputs.AddWord(static_cast<std::uint64_t>(Columns));
}

void GridLayoutGroup::ArrangeChildren(Axis axis) {
    const auto members = Members();
    const int cells = std::ssize(members);
    const int columns = ColumnsFor(cells);
    const float start = (Room(axis) - Length(axis, cells, columns)) * Lead(axis);
    for (int i = 0; i < cells; ++i) {
        const int line = axis == Axis::Horizontal ? i % columns : i / columns;
        Place(*members[i], axis, start + line * (CellSize + Spacing)[axis], CellSize[axis]);
    }
}

int GridLayoutGroup::ColumnsFor(int cells) const {
    if (Columns > 0)
        return Columns;
    const float pitch = CellSize.x + Spacing.x;
    // The last column has no gap after it, so one spacing is added: room 320, cells 100 and
    // spacing 10 give 330.01 / 110, so 3. At least 1 keeps divisions by the count valid.
    return std::max(1, pitch > 0 ? static_cast<int>((Room(Axis::Horizontal) + Spacing.x + Slack) / pitch) : cells);
}

float GridLayoutGroup::Length(Axis axis, int cells, int columns) const {
    // Rows round up: 7 cells in 3 columns make 9 / 3 = 3.
    const int lines = axis == Axis::Horizontal ? std::min(cells, columns) : (cells + columns - 1) / columns;
    return lines > 0 ? lines * (CellSize + Spacing)[axis] - Spacing[axis] : 0;
}

} // namespace qv::platform
