/*
 * Links the derived classes' records to the virtual list: loading registers this object as data
 * source once, and ReloadData then rebuilds the views and jumps to the end.
 */
#include "gameend/scorelist/ScoreListScroller.h"

namespace qv {

void ScoreListScroller::TakeList() {
    if (Scroller && !Scroller->DataSource())
        Scroller->SetDataSource(this);
}

void ScoreListScroller::ReloadData() {
    if (!Scroller)
        return;
    Scroller->ReloadData(0);
    const int count = Scroller->NumberOfCells();
    if (count > 0)
        Scroller->JumpToDataIndex(count - 1, 0, LastRowCellOffset(), true);
}

void ScoreListScroller::Clear() {
    ClearData();
    if (Scroller)
        Scroller->ClearAll();
}

} // namespace qv
