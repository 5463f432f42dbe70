#pragma once

#include "platform/base/Event.h"

#include <memory>
#include <optional>
#include <string>

namespace qv::platform {

struct AdInfo {
    std::string AdUnitId;
    std::string Placement;
};

struct AdReward {
    std::string Name;
    int Amount = 0;
};

// The videos of one ad unit. Showing one uses it up; the next may load while it plays.
class RewardedAd {
public:
    virtual ~RewardedAd() = default;

    virtual void Load() = 0;
    virtual bool IsReady() const = 0;
    virtual void Show(const std::optional<std::string>& placement = std::nullopt) = 0;

    Event<const AdInfo&> Loaded;
    Event<const std::string&> LoadFailed;
    Event<const AdInfo&> Displayed;
    Event<const std::string&> DisplayFailed;
    Event<const AdInfo&, const AdReward&> Rewarded;
    Event<const AdInfo&> Clicked;
    Event<const AdInfo&> Closed;
    Event<const AdInfo&> InfoChanged;
};

// The rewarded-video mediation SDK. Every event is raised on a later frame than the call that led to it.
class AdMediation {
public:
    static std::unique_ptr<AdMediation> CreateDefault();
    virtual ~AdMediation() = default;

    virtual void ValidateIntegration() = 0;
    virtual void SetMetadata(const std::string& key, const std::string& value) = 0;
    virtual void Initialize(const std::string& applicationKey) = 0;

    // The ad lives as long as the SDK.
    virtual RewardedAd& CreateRewardedAd(const std::string& adUnitId) = 0;

    Event<> InitSucceeded;
    Event<const std::string&> InitFailed;
};

} // namespace qv::platform
