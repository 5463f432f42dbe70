#pragma once

#include "core/managers/Managers.h"
#include "core/scenes/QScenesManager.h"

#include <string>

namespace qv {

// Lets a control load a scene.
class LoadScene : public platform::Component {
public:
    std::string SceneName;

    void Load() { Managers::Instance()->Scenes()->LoadScene(SceneName); }
};

} // namespace qv
