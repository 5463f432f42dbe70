#pragma once

#include "platform/ui/Builders.h"

namespace qv {

class MenuAnimator;
class NotificationsPanel;

namespace NotificationsScene {

// The column of toasts at the top right of `parent`, with its four templates.
NotificationsPanel& AddNotificationsPanel(platform::ui::Parent parent);

// The menu's panel, its two readers of notifications and links and their input blocker.
void InstallInMenu(platform::Canvas& canvas, MenuAnimator& animator);

// The table's panel and its two readers.
void InstallInTable();

} // namespace NotificationsScene
} // namespace qv
