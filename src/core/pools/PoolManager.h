#pragma once

#include "core/pools/ObjectPooling.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The pools of the current scene, by name.
class PoolManager {
public:
    struct PoolPart {
        std::string name;
        platform::Ref<PoolObject> templateObject; // Without one there is no pool.
        int count = 0;
        bool deepCopy = false;                 // Asks for clones with meshes of their own, which every clone has.
        std::shared_ptr<ObjectPooling> ferula; // The pool, once it is built.
    };

    // Replaces the table and builds its pools under a new object "Pool".
    static void Initialize(std::vector<PoolPart> newPools);

    // A free object of the first pool of that name, switched on. Null when there is no such pool.
    static platform::GameObject* GetObject(std::string_view name);

    static const std::vector<PoolPart>& GetPoolParts();
};

} // namespace qv
