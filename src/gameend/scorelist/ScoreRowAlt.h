#pragma once

#include "engine/score/ScoreLine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/CellView.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace qv {

// A row of the Alt style: a line, or the golden-round failure or fall at 555 after one.
struct ScoreRowAltData {
    static constexpr std::string_view Normal = "normal";
    static constexpr std::string_view GoldFail = "gold_fail";
    static constexpr std::string_view AutoFall555 = "auto_fall_555";
    static constexpr std::string_view AutoFall555Negative = "auto_fall_555_negative";

    std::string Type;
    int Position = 0;                       // The seat that fell at 555; -1 for a golden-round failure.
    std::optional<qv::ScoreLine> ScoreLine; // Only in a "normal" row.
    int GameLeader = 0;
};

// One seat's bid and deal result with marks for the golden round, bolts, surrenders and the barrel, and a dot
// that counts them.
class ScoreCellAlt : public platform::Component {
public:
    platform::Ref<platform::GameObject> NormalContent;
    platform::Ref<platform::Text> BiddedValue;
    platform::Ref<platform::Text> RusultValue;
    platform::Ref<platform::GameObject> GoldIcon;
    platform::Ref<platform::RectTransform> DotsContainer;
    std::vector<platform::Ref<platform::GameObject>> Dots;
    platform::Ref<platform::GameObject> BoltIcon;
    platform::Ref<platform::GameObject> SurrIcon;
    platform::Ref<platform::GameObject> BarrelIcon;
    platform::SpritePtr GoldBarrel;
    platform::SpritePtr RedBarrel;
    platform::Ref<platform::Image> BarrelImage;
    platform::Ref<platform::GameObject> AutoFallContent;
    platform::Ref<platform::Text> AutoFallValue;
    platform::Ref<platform::GameObject> GoldenFailContent;
    platform::Ref<platform::GameObject> BarrelFailContent;

    void Set(std::string_view type, int extraPos, const ScoreLine* scoreLine, int pos);
    void SetDefaultState();
    void SetNormal(const ScoreLine& scoreLine, int pos);
    void SetGoldenFail();
    void SetAutoFall();
    void SetAutoFallNegative();

private:
    void ShowDots(platform::Vector2 place, int count);
    void SetNumbers(const ScorePoint& point);
};

class ScoreRowAlt : public platform::CellView {
public:
    std::array<platform::Ref<ScoreCellAlt>, 3> Cells;

    void SetData(const ScoreRowAltData& record);
    void Set(std::string_view type, int extraPos, const ScoreLine* scoreLine, int gameLeader);

private:
    ScoreRowAltData _data;
};

} // namespace qv
