/*
 * Builds rows, columns, grids and scrolling views out of layout components. A scrolling view is a
 * clear backdrop holding the view component, then a masked "Viewport", then "Content", which hangs
 * from the edge where scrolling starts. AddScrollView leaves the placing of items to a layout
 * group and a fitter, while AddList makes a bare content box.
 */
#include "platform/ui/builders/Containers.h"

#include "platform/ui/Mask.h"

namespace qv::platform::ui {

namespace {

// The clear image lets a drag start between the items.
template <class View>
View& AddScrolling(Parent parent, std::string name, const Place& place, Axis direction) {
    // The view shares its object with the backdrop, which catches the pointer over the whole
    // rectangle.
    GameObject& object = AddBackdrop(parent, std::move(name), Color::Clear(), place).GetGameObject();
    auto& view = object.AddComponent<View>();
    view.Vertical = direction == Axis::Vertical;
    // Exactly one axis scrolls.
    view.Horizontal = !view.Vertical;
    return view;
}

// Picks the edge that holds the first item: top for a vertical view, left for a horizontal one.
Place ContentPlace(Axis direction) {
    return Strip(direction == Axis::Vertical ? Align::Top : Align::Left, 0);
}

} // namespace

HorizontalLayoutGroup& AddRow(Parent parent, std::string name, const Place& place, float spacing) {
    auto& row = Add<HorizontalLayoutGroup>(parent, std::move(name), place);
    row.Spacing = spacing;
    row.ChildAlignment = Align::Center;
    return row;
}

VerticalLayoutGroup& AddColumn(Parent parent, std::string name, const Place& place, float spacing) {
    auto& column = Add<VerticalLayoutGroup>(parent, std::move(name), place);
    column.Spacing = spacing;
    column.ControlWidth = column.ExpandWidth = true;
    return column;
}

GridLayoutGroup& AddGrid(Parent parent, std::string name, const Place& place, Vector2 cellSize, Vector2 spacing) {
    auto& grid = Add<GridLayoutGroup>(parent, std::move(name), place);
    grid.CellSize = cellSize;
    grid.Spacing = spacing;
    grid.ChildAlignment = Align::Top;
    return grid;
}

ContentSizeFitter& FitContent(Parent object, Axis axis) {
    // Reuses a fitter that is already there, so a second call for the other axis extends it and
    // leaves the first axis as it was.
    auto& fitter = object.Object.GetOrAddComponent<ContentSizeFitter>();
    (axis == Axis::Horizontal ? fitter.Horizontal : fitter.Vertical) = FitMode::Preferred;
    return fitter;
}

ScrollView& AddScrollView(Parent parent, std::string name, const Place& place, float spacing, Axis direction) {
    auto& view = AddScrolling<ScrollView>(parent, std::move(name), place, direction);
    const Mask& viewport = Add<Mask>(view, "Viewport");
    // The group has to run along the same axis as ContentPlace and FitContent; all three follow
    // from direction.
    if (view.Vertical)
        view.Content = AddColumn(viewport, "Content", ContentPlace(direction), spacing).GetRectTransform();
    else
        view.Content = AddRow(viewport, "Content", ContentPlace(direction), spacing).GetRectTransform();
    // Needs Content, so it comes after both branches. Without it the content would not grow with
    // its items.
    FitContent(*view.Content, direction);
    return view;
}

VirtualList& AddList(Parent parent, std::string name, const Place& place, float spacing, Axis direction) {
    auto& list = AddScrolling<VirtualList>(parent, std::move(name), place, direction);
    // No layout group or fitter is added here, so Content neither arranges its cells nor takes its
    // length from them by itself.
    list.Content = AddBox(Add<Mask>(list, "Viewport"), "Content", ContentPlace(direction)).GetRectTransform();
    list.Spacing = spacing;
    return list;
}

} // namespace qv::platform::ui
