#pragma once

#include "core/pools/PoolManager.h"

namespace qv {

// Collects a scene's pools, builds them, and empties them when it is destroyed.
class PoolSetup : public platform::Component {
public:
    std::vector<PoolManager::PoolPart> pools;

    void AddPoolPart(PoolManager::PoolPart part) { pools.push_back(std::move(part)); }
    void Initialize() { PoolManager::Initialize(pools); }

private:
    void OnDestroy() override;
};

} // namespace qv
