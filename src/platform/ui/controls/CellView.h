#pragma once

#include "platform/scene/Component.h"

namespace qv::platform {

// Base of the cells of a `VirtualList`. A cell is reused for other indices, so a fill has to set everything.
class CellView : public Component {
public:
    // -1 while the cell waits in the pool.
    int DataIndex() const { return _dataIndex; }

    // See `VirtualList::RefreshActiveCellViews`.
    virtual void RefreshCellView() {}

private:
    friend class VirtualList;

    Ref<CellView> _template;
    int _dataIndex = -1;
};

} // namespace qv::platform
