#pragma once

#include "core/managers/Manager.h"
#include "core/services/RewardedAds.h"

namespace qv {

// Rewarded videos. Only its start-up is built so far: until a provider is, no video is ever ready.
class AdsMediationManager : public Manager, public RewardedAds {
public:
    AdsMediationManager() : Manager("AdsManager Init") {}

    void ShowRewardedAd(const std::string& placement, std::function<void(bool)> onFinished) override;
    bool IsReadyRewarded() const override { return false; }
};

} // namespace qv
