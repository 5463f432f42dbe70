#pragma once

#include "gameend/podium/GameDonePrepare.h"
#include "gameend/podium/PodiumTotal.h"
#include "platform/ui/Builders.h"

namespace qv {

class Quorvane;

// Builds the end-of-game screens on a canvas of the menus' frame (1334 x 750), each hidden until it is shown.
struct PodiumScreens {
    enum class Kind { Prepare, PromoStart, PromoWin, PromoLose };

    // The podium. `scoreList`, when given, is the panel that its score-list control slides up.
    static PodiumTotal& BuildPodiumTotal(platform::ui::Parent parent, ScoreListControl* scoreList = nullptr);

    // One of the four screens, which leaves to `podium`.
    static GameDonePrepare& BuildGameDonePrepare(platform::ui::Parent parent, Kind kind, PodiumTotal& podium);

    // All five, the prepare screen linked to the three others, in the order the controller's fields name them.
    struct EndScreens {
        PodiumTotal* Podium;
        GameDonePrepare* Prepare;
        GameDonePrepare* PromoStart;
        GameDonePrepare* PromoWin;
        GameDonePrepare* PromoLose;
    };
    static EndScreens BuildEndScreens(platform::ui::Parent parent, ScoreListControl* scoreList = nullptr);

    // The five, on the table's canvas for them, in the table controller's fields.
    static void BuildForTable(Quorvane& table, platform::Canvas& canvas, TableScoreList* scoreList);
};

} // namespace qv
