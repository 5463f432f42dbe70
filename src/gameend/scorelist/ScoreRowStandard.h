#pragma once

#include "engine/score/ScoreLine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Localize.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/CellView.h"

#include <array>
#include <optional>
#include <string>

namespace qv {

// A row of the Standard style: a complete line, the golden-round failure after one, or the empty row at the end.
struct ScoreRowStandardData {
    static constexpr std::string_view Normal = "normal";
    static constexpr std::string_view GoldFail = "gold_fail";

    std::optional<qv::ScoreLine> ScoreLine; // Only in a "normal" row.
    std::string Type;                       // Empty in the empty row.
    int GameLeader = 0;
    bool IsLastLine = false;
    bool IsEmpty = false;
};

// One seat's bid and deal score in brackets, then its total; or pictures of its bolts, surrenders and barrel.
class ScoreCellStandard : public platform::Component {
public:
    // Pictures 6 to 11 of the cell texts.
    static constexpr int BarrelPicture = 6;
    static constexpr int BarrelFallPicture = 7;
    static constexpr int SurrenderBoltPicture = 8;
    static constexpr int ThirdSurrenderBoltPicture = 9;
    static constexpr int BoltPicture = 10;
    static constexpr int ThirdBoltPicture = 11;

    platform::Ref<platform::Text> ResultValueRegular;
    platform::Ref<platform::Text> ResultValueLast;
    platform::Ref<platform::Localize> ResultValueLocalize;
    platform::Ref<platform::GameObject> GoldIcon;

    void Set(const ScoreLine* scoreLine, int pos, bool isLastLine, bool isEmpty, std::string_view lineType);
    void SetNormal(const ScoreLine& scoreLine, int pos, bool isLastLine);
    void SetGoldFail();

    // The text of seat `pos` on a complete line.
    static std::string NormalText(const ScoreLine& scoreLine, int pos);
    static std::string GoldFailText();
};

class ScoreRowStandard : public platform::CellView {
public:
    std::array<platform::Ref<ScoreCellStandard>, 3> Cells;
    platform::Ref<platform::GameObject> LastLineBG;
    platform::Ref<platform::GameObject> VLine;

    void SetData(const ScoreRowStandardData& record);
    void Set(const ScoreLine* scoreLine, int gameLeader, bool isLastLine, bool isEmpty, std::string_view lineType);

private:
    ScoreRowStandardData _data;
};

} // namespace qv
