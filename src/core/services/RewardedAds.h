#pragma once

#include <functional>
#include <string>

namespace qv {

// What the layers below the store need of the rewarded videos: `Managers::Instance()->Ads<RewardedAds>()`.
class RewardedAds {
public:
    virtual ~RewardedAds() = default;

    // Shows a video when one is ready; `onFinished` then learns whether it earned the reward, and may hear both true
    // and false for one video. With none ready nothing happens and `onFinished` is never called. The placement is
    // for the log only.
    virtual void ShowRewardedAd(const std::string& placement, std::function<void(bool)> onFinished) = 0;

    virtual bool IsReadyRewarded() const = 0;
};

} // namespace qv
