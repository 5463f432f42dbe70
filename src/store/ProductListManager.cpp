#include "store/ProductListManager.h"

#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"

namespace qv {

void ProductListManager::OnInit(const ManagerArgs&) {
    constexpr float startDelay = 0.2f;
    _catalogue = Managers::Instance()->Preferences()->GetServerProductList();
    Invoke("InvokeInit", startDelay);
}

} // namespace qv
