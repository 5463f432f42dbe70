#pragma once

namespace qv {

// The store popup on each pane, its video cell counting down, the reward popup and the boosters popups, over the
// menu of a signed-in user, for pictures.
struct StoreScreenDemo {
    static void Register();
};

} // namespace qv
