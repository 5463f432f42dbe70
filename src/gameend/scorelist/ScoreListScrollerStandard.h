#pragma once

#include "gameend/scorelist/ScoreListScroller.h"
#include "gameend/scorelist/ScoreRowStandard.h"

namespace qv {

// The complete lines, each followed by a golden-round failure row when one of its seats failed, then one empty
// row.
class ScoreListScrollerStandard : public ScoreListRows<ScoreRowStandardData, ScoreRowStandard> {
public:
    void LoadData(const ScoreList& scoreList, int gameLeader) override;
};

} // namespace qv
