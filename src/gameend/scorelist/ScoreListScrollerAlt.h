#pragma once

#include "gameend/scorelist/ScoreListScroller.h"
#include "gameend/scorelist/ScoreRowAlt.h"

namespace qv {

// Every line, the deal in play too, each followed by a row for a golden-round failure or a fall at 555.
class ScoreListScrollerAlt : public ScoreListRows<ScoreRowAltData, ScoreRowAlt> {
public:
    static constexpr float LastRowOffset = -2.8f;

    void LoadData(const ScoreList& scoreList, int gameLeader) override;

protected:
    float LastRowCellOffset() const override { return LastRowOffset; }
};

} // namespace qv
