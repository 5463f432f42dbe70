/*
 * Turns a flat list of skins into rows, so the scroller's data index counts rows, not skins.
 */
#pragma once

#include "store/skins/InfSkinsList.h"

namespace qv {

// Rows of `NumberOfCellsPerRow` skins.
class InfSkinsGrid : public InfSkinsAdapter {
public:
    int NumberOfCellsPerRow = 2;
    platform::Ref<InfSkinsRow> CellViewTemplate;

    int GetNumberOfCells(platform::VirtualList&) override;
    platform::CellView& GetCellView(platform::VirtualList& list, int dataIndex, int cellIndex) override;
};

} // namespace qv
