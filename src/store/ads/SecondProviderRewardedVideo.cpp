/*
 * Keeps the callbacks for a second source of rewarded videos and passes a reward on to the latest
 * Show. Setup and Show only log and store their callbacks, while the load event sets the flag that
 * IsReady returns.
 */
#include "store/ads/SecondProviderRewardedVideo.h"

#include "core/managers/Managers.h"
#include "platform/base/Log.h"

namespace qv {

using namespace platform;

void SecondProviderRewardedVideo::Setup(std::function<void(bool)> onLoaded) {
    Log::Info("SecondProviderRewardedVideo Setup");
    _onLoaded = std::move(onLoaded);
}

void SecondProviderRewardedVideo::Show(const std::string& placementName, std::function<void(bool)> onFinished) {
    Log::Info("SecondProviderRewardedVideo Show " + placementName);
    _onFinished = std::move(onFinished);
}

void SecondProviderRewardedVideo::OnLoadCompleted() {
    Log::Info("SecondProviderRewardedVideo OnLoadCompleted");
    _isReady = true;
}

void SecondProviderRewardedVideo::OnAdRewarded() {
    Log::Info("SecondProviderRewardedVideo OnAdRewarded");
    // The callback is emptied before it is called, so one Show is rewarded at most once, and a
    // Show started from inside the callback keeps its own.
    if (auto finished = std::exchange(_onFinished, nullptr))
        finished(true);
}

std::string SecondProviderRewardedVideo::GetVideoStyleSlotId() const {
    const GameSettings* settings = Managers::Instance()->Settings();
    return settings ? settings->SecondProviderSlotId : std::string();
}

} // namespace qv
