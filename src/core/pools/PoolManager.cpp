/*
 * Holds one table of named pools as an engine service and hands out their objects by name. Until
 * `Initialize` has run the table is empty and `GetObject` returns null.
 */
#include "core/pools/PoolManager.h"

#include "platform/Engine.h"

#include <algorithm>

namespace qv {

using namespace platform;

namespace {

struct PoolTable {
    std::vector<PoolManager::PoolPart> pools;
};

} // namespace

void PoolManager::Initialize(std::vector<PoolPart> newPools) {
    auto& pools = Service<PoolTable>().pools;
    pools = std::move(newPools);
    GameObject& objectsParent = GameObject::Create("Pool");
    for (PoolPart& part : pools) {
        // Assigned in both cases, so a pool that came in with the part is never reused.
        part.ferula = part.templateObject ? std::make_shared<ObjectPooling>() : nullptr;
        if (part.ferula)
            part.ferula->Initialize(part.count, *part.templateObject, &objectsParent);
    }
}

GameObject* PoolManager::GetObject(std::string_view name) {
    const auto& pools = GetPoolParts();
    // With duplicate names the first part counts, even if it has no pool.
    const auto part = std::ranges::find(pools, name, &PoolPart::name);
    const PoolObject* object = part != pools.end() && part->ferula ? part->ferula->GetObject() : nullptr;
    if (!object)
        return nullptr;
    // Marks the object as taken, so the next call skips it.
    object->GetGameObject().SetActive(true);
    return &object->GetGameObject();
}

const std::vector<PoolManager::PoolPart>& PoolManager::GetPoolParts() {
    return Service<PoolTable>().pools;
}

} // namespace qv
