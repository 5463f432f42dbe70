#include "store/CurrencyManager.h"

#include "core/art/GameArt.h"
#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "platform/sprites/SpriteLibrary.h"

namespace qv {

void CurrencyManager::OnInit(const ManagerArgs&) {
    constexpr float subscribeDelay = 0.5f;
    Invoke("Subscribe", subscribeDelay);
}

int CurrencyManager::GetChips() const {
    const UserPreferenceManager* preferences = Managers::Instance()->Preferences();
    if (!preferences || !preferences->HasUserRating())
        return 0;
    return preferences->GetUserRating().Chips();
}

platform::SpritePtr CurrencyManager::GetIcon(VirtualCurrency currency, VirtualCurrencyIconType) const {
    const platform::SpriteAtlasPtr atlas = platform::Service<platform::SpriteLibrary>().GetAtlas(GameArt::Currency);
    if (!atlas)
        return nullptr;
    switch (currency) {
    case VirtualCurrency::coins:
        return atlas->GetSprite("coins");
    case VirtualCurrency::chips:
        return atlas->GetSprite("chips");
    case VirtualCurrency::gems:
        return atlas->GetSprite("gems");
    }
    return nullptr;
}

} // namespace qv
