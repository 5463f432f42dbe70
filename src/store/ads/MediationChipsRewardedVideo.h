/*
 * Declares the provider that joins the mediation SDK's events to the IAdsProvider callbacks. Setup
 * must run before Show or IsReady can find an ad, and the public event methods are the handlers
 * that Setup subscribes.
 */
#pragma once

#include "platform/native/AdMediation.h"
#include "platform/scene/Component.h"
#include "store/ads/IAdsProvider.h"

namespace qv {

// Rewarded videos of the mediation SDK. The music is silent while one is on screen.
class MediationChipsRewardedVideo : public platform::Component, public IAdsProvider {
public:
    // The volume that closing sets if no display event has stored one.
    static constexpr float MusicBeforeFirstVideo = 0.5f;

    void Setup(std::function<void(bool)> onLoaded) override;
    void Show(const std::string& placementName, std::function<void(bool)> onFinished) override;
    bool IsReady() override;

    void SdkInitializationSuccessEvent();
    void SdkInitializationFailedEvent(const std::string& error);
    void RewardedVideoOnLoadedEvent(const platform::AdInfo& info);
    void RewardedVideoOnAdLoadFailedEvent(const std::string& error);
    void RewardedVideoOnAdDisplayedEvent(const platform::AdInfo& info);
    void RewardedVideoOnAdDisplayedFailedEvent(const std::string& error);
    void RewardedVideoOnAdRewardedEvent(const platform::AdInfo& info, const platform::AdReward& reward);
    void RewardedVideoOnAdClickedEvent(const platform::AdInfo& info);
    void RewardedVideoOnAdClosedEvent(const platform::AdInfo& info);
    void RewardedVideoOnAdInfoChangedEvent(const platform::AdInfo& info);

private:
    std::function<void(bool)> _onLoaded;
    // Belongs to the latest Show and stays set after it has been called.
    std::function<void(bool)> _onFinished;
    // Points at the ad the SDK returned by reference; null until Setup, and not deleted by this
    // class.
    platform::RewardedAd* _rewardedVideoAd = nullptr;
    // Written at display and read at close.
    float _musicBeforeOpen = MusicBeforeFirstVideo;
};

} // namespace qv
