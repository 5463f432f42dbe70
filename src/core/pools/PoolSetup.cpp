/*
 * Destroys the objects of the shared table's pools, because `Initialize` passes on a copy and the
 * built pools never reach the component's own `pools`.
 */
#include "core/pools/PoolSetup.h"

namespace qv {

void PoolSetup::OnDestroy() {
    for (const auto& part : PoolManager::GetPoolParts()) {
        if (!part.ferula)
            continue;
        for (PoolObject* object : part.ferula->GetAllObjects())
            if (object)
                object->DestroyImmediate();
    }
}

} // namespace qv
