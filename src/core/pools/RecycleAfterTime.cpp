/*
 * Sets a deadline whenever the object is switched on and recycles it from `LateUpdate` once that
 * has passed.
 */
#include "core/pools/RecycleAfterTime.h"

#include "core/pools/PoolObject.h"
#include "platform/Engine.h"
#include "platform/time/Clock.h"

namespace qv {

using namespace platform;

void RecycleAfterTime::OnRecycle() {
    if (auto* pooled = GetComponent<PoolObject>())
        pooled->ReturnToPool();
    else
        GetGameObject().SetActive(false);
}

void RecycleAfterTime::OnEnable() {
    // A reused object gets its full time again. Changing `Timeout` while it is on has no effect
    // until the next enable.
    _endTime = Service<Clock>().Time() + Timeout;
}

void RecycleAfterTime::LateUpdate() {
    if (Clock::Reached(Service<Clock>().Time(), _endTime))
        OnRecycle();
}

} // namespace qv
