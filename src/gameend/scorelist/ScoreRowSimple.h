#pragma once

#include "engine/score/ScoreLine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/CellView.h"

#include <array>
#include <optional>
#include <string>

namespace qv {

// A row of the Simple style: a line of the score list, or the golden-round failure after one.
struct ScoreRowSimpleData {
    static constexpr std::string_view Normal = "normal";
    static constexpr std::string_view GoldFail = "gold_fail";

    std::string Type;
    std::optional<qv::ScoreLine> ScoreLine; // Only in a "normal" row.
    int GameLeader = 0;
};

// One seat's deal score.
class ScoreCellSimple : public platform::Component {
public:
    platform::Ref<platform::Text> ResultValue;
    platform::Color BlueColor;
    platform::Color RedColor;

    void Set(const ScoreLine* scoreLine, int pos, std::string_view lineType);
    void SetNormal(const ScoreLine& scoreLine, int pos);
    void SetGoldFail();

    static std::string GoldFailText();
};

class ScoreRowSimple : public platform::CellView {
public:
    std::array<platform::Ref<ScoreCellSimple>, 3> Cells;

    void SetData(const ScoreRowSimpleData& record);
    void Set(const ScoreLine* scoreLine, int gameLeader, std::string_view lineType);

private:
    ScoreRowSimpleData _data;
};

} // namespace qv
