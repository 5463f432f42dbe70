#pragma once

namespace qv {

// Development scenes: the main menu of a signed-in user on each of its screens, its loading screen and its popups,
// for pictures.
struct MenuDemo {
    static void Register();
};

} // namespace qv
