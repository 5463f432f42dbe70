#pragma once

#include "engine/model/SeatMap.h"
#include "engine/score/ScoreLine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Text.h"

#include <array>

namespace qv {

// One cell of the table: a deal's score with the bid and the points taken, or a total.
class ScorePointView : public platform::Component {
public:
    platform::Ref<platform::Text> Value;

    void Set(const ScorePoint& scorePoint);
    void SetTotal(int value);
};

// One line of the table: the deal's number and a cell per seat, the seat after the leader first.
class ScoreLineView : public platform::Component {
public:
    platform::Ref<platform::GameObject> Container;
    platform::Ref<platform::Text> GamePhaseLabel;
    std::array<platform::Ref<ScorePointView>, 3> ScorePoints;

    void Set(int gameLeader, const ScoreLine& scoreLine, int gamePhase);
    void SetTotalScore(int gameLeader, const SeatMap<int>& totalScore);

    // The seat shown in column `pos`, 1 to 3.
    int ReOrder(int pos) const;

    void Hide();

private:
    int _gameLeader = 0;
};

} // namespace qv
