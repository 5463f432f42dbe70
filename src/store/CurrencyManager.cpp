#include "store/CurrencyManager.h"

namespace qv {

void CurrencyManager::OnInit(const ManagerArgs&) {
    constexpr float subscribeDelay = 0.5f;
    Invoke("Subscribe", subscribeDelay);
}

} // namespace qv
