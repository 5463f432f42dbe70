#pragma once

#include "platform/ui/builders/Graphics.h"
#include "platform/ui/controls/VirtualList.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/layout/LinearLayoutGroup.h"

namespace qv::platform::ui {

// Children keep their size and are centred.
HorizontalLayoutGroup& AddRow(Parent parent, std::string name, const Place& place, float spacing = 0);

// Children keep their height, take the full width and start at the top.
VerticalLayoutGroup& AddColumn(Parent parent, std::string name, const Place& place, float spacing = 0);

GridLayoutGroup& AddGrid(Parent parent, std::string name, const Place& place, Vector2 cellSize, Vector2 spacing = {});

// Makes the object as long on `axis` as its text or layout group asks.
ContentSizeFitter& FitContent(Parent object, Axis axis);

// Its children are "Viewport" and "Viewport/Content": a column, or a row, that grows with what is put in it.
ScrollView& AddScrollView(Parent parent, std::string name, const Place& place, float spacing = 0,
                          Axis direction = Axis::Vertical);

VirtualList& AddList(Parent parent, std::string name, const Place& place, float spacing = 0,
                     Axis direction = Axis::Vertical);

// A switched-off child of the list, for its data source to pass to `GetCellView`.
template <std::derived_from<CellView> T>
T& AddCellTemplate(VirtualList& list, std::string name = "Cell Template") {
    GameObject& object = AddBox(list, std::move(name));
    object.SetActive(false);
    return object.AddComponent<T>();
}

} // namespace qv::platform::ui
