#pragma once

#include "platform/ui/Canvas.h"
#include "table/services/TableScoreList.h"

#include <functional>

namespace qv {

class Quorvane;

// The scene "game play": the table with every view, its panels and the neighbours' stand-ins. The score list lives
// above this layer, so the layer that registers the scene hands in its builder.
struct GamePlayScene {
    // Builds the score list panel on the given canvas; null leaves the table without one.
    using ScoreListBuilder = std::function<TableScoreList*(platform::Canvas&)>;

    // Where the in-game menu's button goes: an empty box at the top left of the table canvas.
    static constexpr const char* MenuSlot = "Table Canvas/Menu";

    static Quorvane& Build(const ScoreListBuilder& scoreList);
    static void Register(ScoreListBuilder scoreList);
};

} // namespace qv
