#include "backend/packs/DlcManager.h"

namespace qv {

void DlcManager::OnInit(const ManagerArgs&) {
    constexpr float listDelay = 0.2f;
    Invoke("GetList", listDelay);
}

} // namespace qv
