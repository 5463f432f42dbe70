/*
 * Schedules a delayed call by name when the manager is initialised.
 */
#include "store/SpecialOffersManager.h"

namespace qv {

void SpecialOffersManager::OnInit(const ManagerArgs&) {
    constexpr float startDelay = 0.2f;
    Invoke("InvokeInit", startDelay);
}

} // namespace qv
