#pragma once

#include "platform/scene/Component.h"

#include <functional>
#include <string>

namespace qv {

class MenuAnimator;

// Acts once the scene's own components have started (`Delay` seconds after its start).
class MenuShot : public platform::Component {
public:
    std::function<void()> Action;
    float Delay = 0;

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;
    void Start() override;

private:
    void Act();
};

// Development scenes: the main menu of a signed-in user on each of its screens, its loading screen and its popups,
// for pictures.
struct MenuDemo {
    static void Register();

    // A scene of the menu of a signed-in user, on which `action` runs once its components have started.
    static void RegisterShot(const std::string& name, std::function<void()> action);
    static MenuAnimator& Menu();
    // The select-game screen at once, with `tab` open (0: none).
    static void ShowSelectGame(int tab);
    // A user who signed in before, so that the session guard keeps the menu.
    static void StoreSession();
};

// The free rooms' screens and popups.
struct RoomsDemo {
    static void Register();
};

} // namespace qv
