/*
 * Claims a reward for the user and then shows the chips balance in the mini wallet, whose methods
 * are here too. `Show` stores the reward and `Obtain` sends the claim. The reply schedules
 * `HidePopup` and, on success, opens `MiniWallet`, which closes itself by a timer. `HidePopup`
 * also asks the checker for the next reward, so the offers follow one another.
 */
#include "menu/rewards/ObtainRewardPopup.h"

#include "backend/http/HttpWrapper.h"
#include "core/debug/QDebug.h"
#include "core/managers/Managers.h"
#include "core/popups/PopupController.h"
#include "core/preferences/UserPreferenceManager.h"
#include "menu/rewards/MenuRewardChecker.h"
#include "menu/rewards/MiniWallet.h"
#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MethodTable.h"
#include "platform/ui/Text.h"

namespace qv {

using namespace platform;

void ObtainRewardPopup::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    methods.Add("HidePopup", &ObtainRewardPopup::HidePopup);
}

void ObtainRewardPopup::Show(const PopupArgsPtr& args) {
    // Null arguments or those of another type give a null cast, and the popup keeps what it had.
    auto reward = std::dynamic_pointer_cast<const ObtainRewardArgs>(args);
    if (!reward)
        return;
    _args = std::move(reward);
    if (_args->Reward.Reason == RewardReason::FbLogin)
        ShowFbLoginReward();
}

void ObtainRewardPopup::ShowFbLoginReward() {
    if (Title)
        Title->SetText("FB LOGIN REWARD!");
    if (ChipsAmount && _args)
        ChipsAmount->SetText(std::to_string(_args->Reward.ChipsAmount));
}

void ObtainRewardPopup::ShowInviteFriendReward() {
    if (Title)
        Title->SetText("INVITE FRIEND REWARD!");
    if (ChipsAmount && _args)
        ChipsAmount->SetText(std::to_string(_args->Reward.ChipsAmount));
}

void ObtainRewardPopup::Obtain() {
    // One request at a time: a second press before the reply is ignored.
    if (_busy || !_args)
        return;
    _busy = true;
    // A copy, because another `Show` may replace `_args` before the reply comes.
    const Reward reward = _args->Reward;
    Managers::Instance()->Http()->ObtainReward(
        reward.Id,
        [self = Ref<ObtainRewardPopup>(this), reward](const HttpResponseResult& result, const std::optional<Reward>&) {
            if (!self)
                return;
            self->_busy = false;
            // Reached on success and on failure alike, so the popup closes 0.6 seconds after
            // either reply.
            self->Invoke("HidePopup", HideDelay);
            if (result.Success && MiniWallet::Instance)
                MiniWallet::Instance->Show(self->FlyCurrencySource, reward.ChipsAmount);
        });
}

void ObtainRewardPopup::HidePopup() {
    // The next offer comes 3 seconds later, by `NextDelay`, and so does not open over the popup
    // being hidden here.
    if (MenuRewardChecker)
        MenuRewardChecker->InvokeCheckNextReward();
    if (PopupController::Instance)
        PopupController::Instance->HidePopup(PopupType::ObtainReward);
}

void MiniWallet::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    methods.Add("Hide", &MiniWallet::Hide);
}

void MiniWallet::Awake() {
    if (Instance && Instance.Get() != this) {
        GetGameObject().Destroy();
        return;
    }
    Instance = this;
}

void MiniWallet::OnDestroy() {
    // A duplicate that removed itself in `Awake` must not clear the reference to the wallet that
    // stays.
    if (Instance.Get() == this)
        Instance = nullptr;
}

void MiniWallet::Show(const Ref<RectTransform>& flyCurrencySource, int chipsAmount) {
    _flyCurrencySource = flyCurrencySource;
    _chipsAmount = chipsAmount;
    // The label shows the user's whole balance from the preferences, not the claimed amount, which
    // is kept in `_chipsAmount`.
    if (ChipsValue)
        ChipsValue->SetText(std::to_string(Managers::Instance()->Preferences()->GetUserRating().Chips()));
    if (Animator)
        Animator->SetBool(IsOpen, true);
    Invoke("Hide", OpenTime);
}

void MiniWallet::Hide() {
    if (Animator)
        Animator->SetBool(IsOpen, false);
}

} // namespace qv
