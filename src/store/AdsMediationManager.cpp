#include "store/AdsMediationManager.h"

#include "platform/base/Log.h"

namespace qv {

void AdsMediationManager::ShowRewardedAd(const std::string& placement, std::function<void(bool)>) {
    platform::Log::Info("AdsManager ShowRewardedAd: " + placement);
    if (!IsReadyRewarded())
        platform::Log::Info("AdsManager. No rewarded video is ready");
}

} // namespace qv
