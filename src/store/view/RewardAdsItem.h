#pragma once

#include "backend/records/AdsRewardDTO.h"
#include "core/text/widgets/TimerTranslated.h"
#include "platform/ui/Image.h"
#include "platform/ui/controls/Button.h"

namespace qv {

// The store's cell that pays chips for a watched rewarded video, or counts down to the next one.
class RewardAdsItem : public platform::Component {
public:
    static constexpr const char* Placement = "shop_chips";
    // A countdown that is over while no video is left asks again after this long, not at once.
    static constexpr std::chrono::seconds RetryPause{30};

    platform::Ref<platform::GameObject> Container;
    platform::Ref<platform::GameObject> ContainerDisabled;
    platform::Ref<platform::GameObject> ContainerLoading;
    platform::Ref<platform::Button> ObtainButton;
    platform::Ref<platform::Image> Icon;
    platform::Ref<platform::Text> RewardValue;
    platform::Ref<platform::GameObject> ObtainLabel;
    platform::Ref<TimerTranslated> RewardTimer;

    void UpdateState();
    void AdLoaded(bool success);
    void SetReward(const AdsRewardDTO& reward);
    void ObtainCurrency();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowContents(bool normal, bool disabled, bool loading);
    void Claim();

    bool first = true;
    bool _claiming = false;
};

} // namespace qv
