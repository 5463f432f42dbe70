/*
 * Requests the reward list after a delay and walks it to the next unclaimed `FbLogin` reward,
 * which it offers in a popup. The start, a successful `AppendResult` and a change of the friends
 * list schedule `CheckRewards`, and `InvokeCheckNextReward` resumes the walk. `_list` and
 * `_position` keep the place between popups.
 */
#include "menu/rewards/MenuRewardChecker.h"

#include "accounts/AuthManager.h"
#include "backend/http/HttpWrapper.h"
#include "backend/socket/LobbyChannel.h"
#include "core/debug/QDebug.h"
#include "core/managers/Managers.h"
#include "core/popups/PopupController.h"
#include "menu/rewards/ObtainRewardArgs.h"
#include "platform/scene/MethodTable.h"

namespace qv {

using namespace platform;

void MenuRewardChecker::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    // `Invoke` and `CancelInvoke` name a method by string, so a method that is to run delayed must
    // be registered here under the same string.
    methods.Add("CheckRewards", &MenuRewardChecker::CheckRewards);
    methods.Add("CheckNextReward", &MenuRewardChecker::CheckNextReward);
}

void MenuRewardChecker::Start() {
    Invoke("CheckRewards", StartDelay);
}

void MenuRewardChecker::OnEnable() {
    Managers::Instance()->Auth()->AppendResult.Subscribe(this, &MenuRewardChecker::OnAppendResult);
    LobbyChannel::Lists().OnFriendsListChanged.Subscribe(this, &MenuRewardChecker::OnFriendsListChanged);
}

void MenuRewardChecker::OnDisable() {
    // The managers may already be gone when this component is disabled, so this asks for the
    // existing ones and skips the step on null.
    if (Managers* managers = Managers::Existing())
        managers->Auth()->AppendResult.Unsubscribe(this);
    LobbyChannel::Lists().OnFriendsListChanged.Unsubscribe(this);
    CancelInvoke("CheckRewards");
}

void MenuRewardChecker::OnAppendResult(const HttpResponseResult& result) {
    if (result.Success)
        Invoke("CheckRewards", LinkedDelay);
}

void MenuRewardChecker::OnFriendsListChanged(const NotificationData&) {
    // Drops the pending check first, so a burst of changes ends in one check, 0.5 seconds after
    // the last of them.
    CancelInvoke("CheckRewards");
    Invoke("CheckRewards", FriendsDelay);
}

void MenuRewardChecker::CheckRewards() {
    QDebug::Log("MenuRewardChecker CheckRewards");
    if (!Managers::Instance()->Auth()->IsAuthorized()) {
        // Tries again in 2 seconds, and so on until a user is signed in.
        Invoke("CheckRewards", SignedOutDelay);
        return;
    }
    // The callback tests its `Ref`, as the reply can arrive after this component is gone. A failed
    // reply leaves the former list and position as they were.
    Managers::Instance()->Http()->RewardsList(
        [self = Ref<MenuRewardChecker>(this)](const HttpResponseResult& result,
                                              const std::optional<RewardsListDTO>& list) {
            QDebug::Log(std::string("MenuRewardChecker Success: ") + (result.Success ? "True" : "False"));
            if (!self || !result.Success || !list)
                return;
            // Each new list is walked from its first entry.
            self->_list = list;
            self->_position = 0;
            self->CheckNextReward();
        });
}

void MenuRewardChecker::CheckNextReward() {
    if (!_list)
        return;
    const std::vector<Reward>& rewards = _list->List;
    while (_position < rewards.size()) {
        // The position moves past the entry before it is judged, so the next call goes on behind
        // it. With three `FbLogin` rewards of which the first is claimed, one call offers index 1
        // and leaves `_position` at 2, and the next offers index 2.
        const Reward& reward = rewards[_position++];
        if (reward.Reason == RewardReason::FbLogin && !reward.Obtained) {
            if (PopupController::Instance)
                PopupController::Instance->ShowPopup(PopupType::ObtainReward,
                                                     std::make_shared<ObtainRewardArgs>(reward));
            return;
        }
    }
}

void MenuRewardChecker::InvokeCheckNextReward() {
    Invoke("CheckNextReward", NextDelay);
}

} // namespace qv
