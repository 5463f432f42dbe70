#pragma once

#include "core/pools/PoolObject.h"

#include <vector>

namespace qv {

// One pool. It grows by one clone whenever it runs dry, and never shrinks.
class ObjectPooling {
public:
    void Initialize(int count, const PoolObject& sample, platform::GameObject* parent);

    // Appends a switched-off clone of `sample`.
    PoolObject* AddObject(const PoolObject& sample, platform::GameObject* parent);

    // The first free object, still switched off. Null when the pool has nothing to clone.
    PoolObject* GetObject();

    // In creation order; the entry of a destroyed object is null.
    const std::vector<platform::Ref<PoolObject>>& GetAllObjects() const { return objects; }

private:
    std::vector<platform::Ref<PoolObject>> objects;
    platform::Ref<platform::GameObject> objectsParent;
};

} // namespace qv
