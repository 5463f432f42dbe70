#include "store/CurrencyManager.h"

#include "core/art/GameArt.h"
#include "core/debug/QDebug.h"
#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "platform/sprites/SpriteLibrary.h"

namespace qv {

void CurrencyManager::OnInit(const ManagerArgs&) {
    constexpr float subscribeDelay = 0.5f;
    Invoke("Subscribe", subscribeDelay);
}

void CurrencyManager::JoinRatingGame() {
    QDebug::Log("CurrencyManager JoinRatingGame");
}

void CurrencyManager::LeaveRatingGame() {
    QDebug::Log("CurrencyManager LeaveRatingGame");
}

int CurrencyManager::GetChips() const {
    const UserPreferenceManager* preferences = Managers::Instance()->Preferences();
    if (!preferences || !preferences->HasUserRating())
        return 0;
    return preferences->GetUserRating().Chips();
}

platform::SpritePtr CurrencyManager::GetIcon(VirtualCurrency currency, VirtualCurrencyIconType type) const {
    const platform::SpriteAtlasPtr atlas = platform::Service<platform::SpriteLibrary>().GetAtlas(GameArt::Currency);
    if (!atlas)
        return nullptr;
    std::string name;
    switch (currency) {
    case VirtualCurrency::coins:
        name = "coins";
        break;
    case VirtualCurrency::chips:
        name = "chips";
        break;
    case VirtualCurrency::gems:
        name = "gems";
        break;
    }
    if (name.empty())
        return nullptr;
    if (type == VirtualCurrencyIconType::original)
        if (platform::SpritePtr large = atlas->GetSprite(name + " original"))
            return large;
    return atlas->GetSprite(name);
}

} // namespace qv
