#pragma once

#include "core/popups/PopupController.h"
#include "platform/ui/builders/Graphics.h"
#include "platform/ui/controls/Button.h"

namespace qv {

class LoadingScreenLogic;
class MenuAnimator;

// The scene content of the free-room screens and their popups.
namespace RoomScreens {

// "Rooms List", "Rooms Create" and "Rooms Waiting" under `parent`, in that order.
void Build(platform::ui::Parent parent, qv::MenuAnimator& animator, LoadingScreenLogic* loading);

// The select-game screen's create and find buttons.
void WireRoomMenu(platform::Button& create, platform::Button& find, qv::MenuAnimator& animator);

// The PIN pad, the rules, the join error and the invite popups, and the messages of a refused create request.
void BuildPopups(PopupController& controller);

} // namespace RoomScreens
} // namespace qv
