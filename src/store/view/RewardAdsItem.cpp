/*
 * Follows the state of the rewarded video and shows the cell as ready, disabled or loading. When a
 * video is loaded, the server is asked for the reward, and SetReward turns its answer into an open
 * button or a countdown whose end runs UpdateState again. A click shows the video, and Claim
 * collects the chips once it has been watched. Replies may come after the cell is gone, so the
 * callbacks hold a Ref and check it first.
 */
#include "store/view/RewardAdsItem.h"

#include "backend/http/HttpWrapper.h"
#include "core/debug/QDebug.h"
#include "core/managers/Managers.h"
#include "core/popups/PopupController.h"
#include "platform/Engine.h"
#include "store/AdsMediationManager.h"
#include "store/CurrencyManager.h"
#include "store/view/PopupAdsRewardObtainedArgs.h"

namespace qv {

using namespace platform;

namespace {

const char* StateName(AdState state) {
    switch (state) {
    case AdState::Loading:
        return "Loading";
    case AdState::Loaded:
        return "Loaded";
    case AdState::Showing:
        return "Showing";
    case AdState::Unloaded:
        return "Unloaded";
    }
    return "Unknown";
}

} // namespace

void RewardAdsItem::OnEnable() {
    // The timer is subscribed to once only; doing it on every enabling would run UpdateState
    // several times for one countdown.
    if (first) {
        ShowContents(false, true, false);
        if (RewardTimer)
            RewardTimer->TimeOut.Subscribe(this, &RewardAdsItem::UpdateState);
        first = false;
    }
    _claiming = false;
    Ref<RewardAdsItem> self = this;
    Managers::Instance()->Ads()->SetRewardedAdsLoadedCallback([self](bool loaded) {
        if (self)
            self->AdLoaded(loaded);
    });
    UpdateState();
}

void RewardAdsItem::OnDisable() {
    // Existing is used rather than Instance because the managers may already be gone when the cell
    // is disabled.
    Managers* managers = Managers::Existing();
    if (!managers)
        return;
    if (RewardTimer)
        RewardTimer->Stop();
    // A video that loads while the cell is off must not update it.
    managers->Ads()->SetRewardedAdsLoadedCallback(nullptr);
}

void RewardAdsItem::AdLoaded(bool success) {
    QDebug::Log(std::string("RewardAdsItem AdLoaded: ") + (success ? "True" : "False"));
    UpdateState();
}

void RewardAdsItem::ShowContents(bool normal, bool disabled, bool loading) {
    if (Container)
        Container->SetActive(normal);
    if (ContainerDisabled)
        ContainerDisabled->SetActive(disabled);
    if (ContainerLoading)
        ContainerLoading->SetActive(loading);
}

void RewardAdsItem::UpdateState() {
    const AdState state = Managers::Instance()->Ads()->StateRewarded();
    QDebug::Log(std::string("RewardAdsItem UpdateState: ") + StateName(state));
    // Only SetReward starts the timer, so a countdown from an earlier state can't run on into this
    // one.
    if (RewardTimer)
        RewardTimer->Stop();
    switch (state) {
    case AdState::Loading:
        ShowContents(false, false, true);
        return;
    case AdState::Loaded: {
        Ref<RewardAdsItem> self = this;
        // Until the answer comes, the cell keeps its former contents; without a reward in it, the
        // cell is disabled.
        Managers::Instance()->Http()->GetAdsReward(
            [self](const HttpResponseResult&, const std::optional<AdsRewardDTO>& reward) {
                if (!self)
                    return;
                if (!reward) {
                    self->ShowContents(false, true, false);
                    return;
                }
                self->ShowContents(true, false, false);
                self->SetReward(*reward);
            });
        return;
    }
    case AdState::Showing:
    case AdState::Unloaded:
        ShowContents(false, true, false);
        return;
    }
}

void RewardAdsItem::SetReward(const AdsRewardDTO& reward) {
    if (RewardValue)
        RewardValue->SetText(std::to_string(reward.AdsRewardValueChips));
    const bool canWatch = reward.AdsRewardCounter > 0;
    if (ObtainButton)
        ObtainButton->SetInteractable(canWatch);
    if (Icon)
        Icon->SetColor(Color::White().WithAlpha(canWatch ? 1.0f : 0.5f));
    if (ObtainLabel)
        ObtainLabel->SetActive(canWatch);
    if (!RewardTimer)
        return;
    // Stopped and hidden first, since an earlier reward may have left it running while this one
    // can be watched.
    RewardTimer->Stop();
    RewardTimer->Hide();
    if (canWatch)
        return;
    const DateTime now = Service<Clock>().UtcNow();
    // With a recharge of 4 hours and the last reward 1 hour ago, 3 hours are left. With the last
    // one 5 hours ago the result is -1 hour, and the pause below is used instead.
    auto left = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::hours(reward.AdsRewardRecharge)) -
                (now - reward.AdsRewardLast);
    if (left <= std::chrono::microseconds::zero())
        left = RetryPause;
    RewardTimer->SetTimeLeft(left);
    RewardTimer->Run();
}

// The flag is raised in Claim, not here, so a video closed without a reward leaves the button
// usable.
void RewardAdsItem::ObtainCurrency() {
    if (_claiming)
        return;
    Ref<RewardAdsItem> self = this;
    Managers::Instance()->Ads()->ShowRewardedAd(Placement, [self](bool rewarded) {
        if (self && rewarded)
            self->Claim();
    });
}

void RewardAdsItem::Claim() {
    if (_claiming)
        return;
    // Holds off a second claim until the server has answered.
    _claiming = true;
    Ref<RewardAdsItem> self = this;
    Managers::Instance()->Http()->ObtainAdsReward(
        [self](const HttpResponseResult&, const std::optional<AdsRewardDTO>& reward) {
            if (!self)
                return;
            // Cleared before the reward is checked, so a failed claim doesn't block the next.
            self->_claiming = false;
            if (!reward)
                return;
            if (PopupController* popups = PopupController::Instance.Get()) {
                // The shop closes first, so the reward popup isn't shown over it.
                popups->HidePopup(PopupType::Shop);
                popups->ShowPopup(PopupType::AdsRewardObtained,
                                  std::make_shared<PopupAdsRewardObtainedArgs>(reward->ChipsDiff));
            }
            // The answer also carries the new counter, so the cell moves to its countdown without
            // another request.
            self->SetReward(*reward);
            if (Managers* managers = Managers::Existing())
                managers->Currency()->RewardAdsShowed();
        });
}

} // namespace qv
