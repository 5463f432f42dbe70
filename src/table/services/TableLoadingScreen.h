#pragma once

#include "core/scenes/SceneNames.h"
#include "platform/scene/Component.h"

#include <string>

namespace qv {

// What the table needs of the loading screen that takes the user to another scene, which the menu provides.
class TableLoadingScreen : public platform::Component {
public:
    std::string Scene{SceneNames::GamePlay};

    // Shows the screen and loads `Scene`.
    virtual void LounchLoading() = 0;
};

} // namespace qv
