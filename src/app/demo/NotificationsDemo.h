#pragma once

#include <functional>

namespace qv {

// Development scenes for pictures: toasts in the menu and at the table, the reward popup, the mini wallet and the
// free-chips button's two faces. `buildTable` builds the scene "game play".
struct NotificationsDemo {
    static void Register(std::function<void()> buildTable);
};

} // namespace qv
