#pragma once

#include "core/popups/PopupController.h"
#include "platform/ui/Canvas.h"

namespace qv::MenuPopups {

// The menu's popup controller with its blackout and the popups that the menu and the services over it open: no
// session, no connection, no chips, server maintenance, rate us and update client.
PopupController& Build(platform::Canvas& canvas);

// The card table's controller in the same way, with the popups of the services alone: no session, no connection, no
// chips, server maintenance and update client.
PopupController& BuildForTable(platform::Canvas& canvas);

} // namespace qv::MenuPopups
