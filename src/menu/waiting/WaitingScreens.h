#pragma once

#include "platform/ui/builders/Graphics.h"

namespace qv {

class AutoRoomPrepare;
class MenuAnimator;
class PrepareGameAnimations;
class WaitingItem;

// The scene content of the waiting screens.
namespace WaitingScreens {

// One player slot, 260 wide.
WaitingItem& AddSlot(platform::ui::Parent parent, std::string name, float x);

// The loading strip, its bar and the flying phrase of a waiting screen's transition, at the bottom of `screen`.
void AddLoading(platform::RectTransform& screen, PrepareGameAnimations& animations);

// The rating game's waiting screen "Prepare Game", a canvas of its own under `parent`; it hides itself.
AutoRoomPrepare& BuildAutoRoom(platform::ui::Parent parent, qv::MenuAnimator& animator);

} // namespace WaitingScreens
} // namespace qv
