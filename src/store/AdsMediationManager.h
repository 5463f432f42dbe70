#pragma once

#include "core/managers/Manager.h"
#include "core/services/RewardedAds.h"
#include "store/ads/AdState.h"
#include "store/ads/IAdsProvider.h"

namespace qv {

// Rewarded videos of the provider that the settings choose, once the game services are up.
class AdsMediationManager : public Manager, public RewardedAds {
public:
    AdsMediationManager() : Manager("AdsManager Init") {}

    void ShowRewardedAd(const std::string& placement, std::function<void(bool)> onFinished) override;
    bool IsReadyRewarded() const override;
    // `Loaded` or `Loading`, never another state.
    AdState StateRewarded() const;
    // The one listener of load results; none clears it.
    void SetRewardedAdsLoadedCallback(std::function<void(bool)> onLoaded);
    void OnLoadedRewarded(bool loaded);
    void CompleteInitialization();

private:
    void OnInit(const ManagerArgs&) override;
    platform::Routine EnumInit();

    IAdsProvider* _rewardedAds = nullptr;
    bool _isInitialized = false;
    std::function<void(bool)> _onLoaded;
};

} // namespace qv
