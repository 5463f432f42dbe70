/*
 * Keeps clones of a sample and hands out the first one that is switched off. The active flag alone
 * marks an object as taken, so a caller must switch it on before asking again, or it gets the same
 * one.
 */
#include "core/pools/ObjectPooling.h"

#include "platform/animation/Animator.h"
#include "platform/base/Log.h"

#include <algorithm>

namespace qv {

using namespace platform;

void ObjectPooling::Initialize(int count, const PoolObject& sample, GameObject* parent) {
    // Drops the references only; clones from an earlier call are not destroyed here.
    objects.clear();
    objectsParent = parent;
    for (int i = 0; i < count; ++i)
        AddObject(sample, parent);
}

PoolObject* ObjectPooling::AddObject(const PoolObject& sample, GameObject* parent) {
    GameObject& clone = sample.GetGameObject().Clone();
    clone.SetParent(parent);
    objects.emplace_back(clone.GetComponent<PoolObject>());
    if (auto* animator = clone.GetComponent<Animator>())
        animator->StartPlayback();
    clone.SetActive(false);
    return clone.GetComponent<PoolObject>();
}

PoolObject* ObjectPooling::GetObject() {
    for (PoolObject* object : objects)
        if (object && !object->GetGameObject().ActiveSelf())
            return object;

    // The sample itself is not stored, so the first living entry is cloned instead, even though it
    // is in use.
    const auto oldest = std::ranges::find_if(objects, [](PoolObject* object) { return object != nullptr; });
    if (oldest == objects.end())
        return nullptr;
    Log::Info("pool add object");
    return AddObject(**oldest, objectsParent);
}

} // namespace qv
