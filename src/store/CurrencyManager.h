#pragma once

#include "core/managers/Manager.h"
#include "core/records/profile/UserRating.h"
#include "core/services/CurrencyWallet.h"
#include "platform/base/Event.h"

#include <optional>

namespace qv {

class HttpResponseResult;

// Keeps the chips and gems of the stored profile up to date with the back end and announces each new amount with
// whether plain balance labels should show it; screens that animate a gain themselves cause hidden announcements.
class CurrencyManager : public Manager, public CurrencyWallet {
public:
    static constexpr float SubscribeDelay = 0.5f;
    static constexpr float LeaveRatingGameDelay = 0.3f;

    CurrencyManager() : Manager("Currency Manager Init") {}

    // (amount, visible)
    platform::Event<int, bool> OnChipsChanged;
    platform::Event<int, bool> OnGemsChanged;

    // The profile fetched after the last sign-in.
    const std::optional<UserRating>& UserRatingAuth() const { return _userRatingAuth; }

    // The stored balances; 0 when no profile is stored.
    int GetChips() const override;
    int GetGems() const;

    void Subscribe();
    void UpdateChips() override;
    void UpdateGems();

    void OnUserPassedAuthorization(const HttpResponseResult& result);
    void JoinRatingGame() override;
    void LeaveRatingGame() override;
    void JoinRoom() override;
    void LeaveRoom() override;
    void RewardAdsShowed();
    void CurrencyRecharged();
    void ProcessVirtualProductPurchased(const std::string& codename);
    void ValuableGiftObtained();
    void LevelWasLoaded(const std::string& levelName);

    // The picture of the scene's icon storage, or of the currency atlas when the scene has none.
    platform::SpritePtr GetIcon(VirtualCurrency currency, VirtualCurrencyIconType type) const override;

private:
    void OnInit(const ManagerArgs&) override;
    void OnDestroy() override;
    void DeclareMethods(platform::MethodTable& methods) const override;
    void Update(VirtualCurrency currency);
    void Trigger(bool visible) { _updateVisible = visible; }

    bool _updateVisible = true;
    std::optional<UserRating> _userRatingAuth;
};

} // namespace qv
