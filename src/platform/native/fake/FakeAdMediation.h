#pragma once

#include "platform/native/AdMediation.h"
#include "platform/native/fake/ScriptedReply.h"

#include <list>

namespace qv::platform {

enum class AdEnding { Watched, Skipped };

// Plays the scenario that its replies make up. Unless scripted, every step succeeds and a video is watched to its end.
class FakeAdMediation : public AdMediation {
public:
    using Interface = AdMediation;

    CallList Calls;
    ScriptedOutcome StartUp;
    ScriptedOutcome Loading;
    ScriptedOutcome Display;
    ScriptedReply<AdEnding> Viewing{AdEnding::Watched};
    bool ClosesBeforeReward = false;

    // The user taps the video that is on screen; another network takes over the video that is loaded.
    void Click();
    void ChangeInfo();

    void ValidateIntegration() override;
    void SetMetadata(const std::string& key, const std::string& value) override;
    void Initialize(const std::string& applicationKey) override;
    RewardedAd& CreateRewardedAd(const std::string& adUnitId) override;

protected:
    // A video has come on screen and stays until `Viewing` answers.
    virtual void OnDisplayed() {}

private:
    struct Ad : RewardedAd {
        Ad(FakeAdMediation& sdk, std::string adUnitId) : Sdk(sdk), Info{std::move(adUnitId)} {}

        void Load() override;
        bool IsReady() const override { return Ready; }
        void Show(const std::optional<std::string>& placement) override;
        void Play();
        void End(AdEnding ending);

        FakeAdMediation& Sdk;
        AdInfo Info;
        bool Ready = false;
    };

    std::list<Ad> _ads;
    Ad* _showing = nullptr;
    bool _initialized = false;
};

} // namespace qv::platform
