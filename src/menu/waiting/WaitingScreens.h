#pragma once

#include "platform/ui/builders/Graphics.h"

namespace qv {

class AutoRoomPrepare;
class MenuAnimator;
class PrepareGameAnimations;
class WaitingItem;

// The scene content of the waiting screens.
namespace WaitingScreens {

inline constexpr int SortingOrder = 1; // Over the menu's canvas, which it leaves for a game.

// One player slot, 260 wide.
WaitingItem& AddSlot(platform::ui::Parent parent, std::string name, float x);

// The rating game's waiting screen: the canvas "Auto Room" with the screen "Prepare Game", hidden.
AutoRoomPrepare& BuildAutoRoom(qv::MenuAnimator& animator);

} // namespace WaitingScreens
} // namespace qv
