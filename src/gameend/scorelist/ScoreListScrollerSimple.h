#pragma once

#include "gameend/scorelist/ScoreListScroller.h"
#include "gameend/scorelist/ScoreRowSimple.h"

namespace qv {

// Every line, each followed by a golden-round failure row when one of its seats failed.
class ScoreListScrollerSimple : public ScoreListRows<ScoreRowSimpleData, ScoreRowSimple> {
public:
    void LoadData(const ScoreList& scoreList, int gameLeader) override;
};

} // namespace qv
