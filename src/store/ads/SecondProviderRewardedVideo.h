#pragma once

#include "platform/scene/Component.h"
#include "store/ads/IAdsProvider.h"

#include <string>

namespace qv {

// The second ad network's videos. Nothing connects it to a network, so it is never ready.
class SecondProviderRewardedVideo : public platform::Component, public IAdsProvider {
public:
    void Setup(std::function<void(bool)> onLoaded) override;
    void Show(const std::string& placementName, std::function<void(bool)> onFinished) override;
    bool IsReady() override { return _isReady; }

    void Load() {}
    void OnLoadCompleted();
    void OnAdRewarded();
    std::string GetVideoStyleSlotId() const;

private:
    std::function<void(bool)> _onLoaded;
    std::function<void(bool)> _onFinished;
    bool _isReady = false;
};

} // namespace qv
