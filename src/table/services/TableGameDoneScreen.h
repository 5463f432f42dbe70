#pragma once

#include "engine/model/GameCommand.h"
#include "platform/scene/Component.h"

namespace qv {

// What the table needs of the end-of-game loading screen and of the promotion screens, which the game-end screens
// provide.
class TableGameDoneScreen : public platform::Component {
public:
    bool Showed = false; // Set by `ShowPrepare`.

    virtual void SetGameDonePrepare(const GameCommand& command) = 0;

    // Runs once.
    virtual void ShowPrepare() = 0;

    virtual void SetGameDonePromoStart(const GameCommand& command) = 0;
    virtual void SetGameDonePromoWin(const GameCommand& command) = 0;
    virtual void SetGameDonePromoLose(const GameCommand& command) = 0;

    // The loading screen turns into that screen.
    virtual void ToPromoStart() = 0;
    virtual void ToPromoWin() = 0;
    virtual void ToPromoLose() = 0;
    virtual void ToPodium() = 0;
};

} // namespace qv
