#pragma once

#include "core/managers/Managers.h"
#include "core/scenes/QScenesManager.h"
#include "table/services/TableLoadingScreen.h"

namespace qv {

// Stands in for the menu's loading screen: it loads its scene by name, without a screen.
class SceneLoadingScreen : public TableLoadingScreen {
public:
    void LounchLoading() override { Managers::Instance()->Scenes()->LoadScene(Scene); }
};

} // namespace qv
