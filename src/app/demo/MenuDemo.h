#pragma once

#include <functional>
#include <string>

namespace qv {

class MenuAnimator;

// Development scenes: the main menu of a signed-in user on each of its screens, its loading screen and its popups,
// for pictures.
struct MenuDemo {
    static void Register();

    // A scene of the menu of a signed-in user, on which `action` runs once its components have started.
    static void RegisterShot(const std::string& name, std::function<void()> action);
    static MenuAnimator& Menu();
    // The select-game screen at once, with `tab` open (0: none).
    static void ShowSelectGame(int tab);
};

// The free rooms' screens and popups.
struct RoomsDemo {
    static void Register();
};

} // namespace qv
