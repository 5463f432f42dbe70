#pragma once

#include "core/managers/Manager.h"

#include <string_view>

namespace qv {

// Changes scenes by name. An unknown name is logged and changes nothing.
class QScenesManager : public Manager {
public:
    QScenesManager() : Manager("Scenes Manager Init") {}

    // At the end of this frame.
    void LoadScene(std::string_view sceneName);

    // In the background; the old scene runs on until then.
    void LoadAsyncScene(std::string_view sceneName);
};

} // namespace qv
