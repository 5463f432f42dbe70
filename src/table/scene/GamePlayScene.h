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

    // Builds the end-of-game screens and the podium on the given canvas, which lies under the score list's, and puts
    // them into the table's fields. Null leaves the podium's stand-in.
    using EndScreensBuilder = std::function<void(Quorvane&, platform::Canvas&, TableScoreList*)>;

    // Under the score list's canvas, so that the list can lie over the podium.
    static constexpr int EndScreensSortingOrder = 9;
    // The chat's pickers and send-gift dialog cover the table and its panels until the user's turn shrinks them; their
    // open buttons lie under the end screens and the score list, which cover the table.
    static constexpr int ChatSortingOrder = 30;
    static constexpr int ChatButtonsSortingOrder = EndScreensSortingOrder - 1;
    // The scene's popups lie over the in-game menu, the photo of a seat's player over them, the blocks over all.
    static constexpr int PopupsSortingOrder = 55;
    static constexpr int PhotoViewerSortingOrder = 57;

    // Where the in-game menu's button goes: an empty box at the top left of the table canvas.
    static constexpr const char* MenuSlot = "Table Canvas/Menu";

    static Quorvane& Build(const ScoreListBuilder& scoreList, const EndScreensBuilder& endScreens = {});
    static void Register(ScoreListBuilder scoreList, EndScreensBuilder endScreens = {});
};

} // namespace qv
