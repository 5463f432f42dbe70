#include "social/FriendsManager.h"

namespace qv {

void FriendsManager::OnInit(const ManagerArgs&) {
    constexpr float startDelay = 0.1f;
    Invoke("DelayInit", startDelay);
}

} // namespace qv
