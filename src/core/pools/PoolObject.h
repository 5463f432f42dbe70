#pragma once

#include "platform/scene/GameObject.h"

namespace qv {

// Marks an object as pooled. It is free whenever its own active flag is off.
class PoolObject : public platform::Component {
public:
    // Leaves the object switched off at the root of the scene.
    void ReturnToPool() {
        GetGameObject().SetActive(false);
        GetGameObject().SetParent(nullptr);
    }
};

} // namespace qv
