#pragma once

#include "engine/model/GameCommand.h"
#include "platform/scene/Component.h"

namespace qv {

// What the table needs of the final podium, which the game-end screens provide.
class TablePodium : public platform::Component {
public:
    // Keeps the final command and fills the podium by its room type.
    virtual void SetInfo(int position, const GameCommand& command) = 0;

    // Clear the table's overlays and play the podium: of a rating game, of a free room, of an offline game.
    virtual void Show() = 0;
    virtual void ShowRooms() = 0;
    virtual void ShowSingleplayer() = 0;

    // Adds the rewarded video's bonus to the shown rating change.
    virtual void ApplyAdsBonus(const GameCommand& command) = 0;

    // Whether the podium is on the screen.
    virtual bool IsOpen() const = 0;
};

} // namespace qv
