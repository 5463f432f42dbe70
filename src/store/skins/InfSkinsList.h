#pragma once

#include "platform/ui/controls/VirtualList.h"
#include "store/skins/InfSkinsItem.h"

namespace qv {

// Base of the two adapters of a skins list: the first list it is given only makes it its list's data source.
class InfSkinsAdapter : public platform::Component, public platform::ListDataSource {
public:
    float CellHeight = 352;
    platform::Ref<platform::VirtualList> Scroller;

    // Before it is initialised the items are dropped; after, the list reloads where it is scrolled to.
    void SetData(InfSkinsItems items);

    bool Initiated() const { return *_initiated; }
    const std::vector<InfSkinsItemData>& Items() const;

    float GetCellViewSize(platform::VirtualList&, int) override { return CellHeight; }

protected:
    platform::Transient<InfSkinsItems> _data;
    platform::Transient<bool> _initiated;
};

// One skin a cell.
class InfSkinsList : public InfSkinsAdapter {
public:
    platform::Ref<InfSkinsItem> CellViewTemplate;

    int GetNumberOfCells(platform::VirtualList&) override { return static_cast<int>(Items().size()); }
    platform::CellView& GetCellView(platform::VirtualList& list, int dataIndex, int cellIndex) override;
};

} // namespace qv
