/*
 * Draws one invitation row from a history item and claims its reward. InitAsInviteHistory stores
 * the item and the chips callback, then UpdateUI derives the visible state from the item's reward.
 * ObtainReward sends the claim, and its answer updates the stored item, the friends manager and
 * the row without a full redraw.
 */
#include "social/friends/InviteItemView.h"

#include "backend/http/HttpWrapper.h"
#include "core/images/ImagesLoaderManager.h"
#include "core/managers/Managers.h"
#include "menu/tops/TopRowParts.h"
#include "platform/text/Localization.h"
#include "social/FriendsManager.h"

namespace qv {

using namespace platform;
using TopRowParts::SetActive;

void InviteItemView::InitAsInviteHistory(const FriendRewardHistoryItem& item, std::function<void()> onChipsChanged) {
    _item = item;
    _onChipsChanged = std::move(onChipsChanged);
    UpdateUI();
}

void InviteItemView::UpdateUI() {
    if (!_item)
        return;
    const UserRating& recipient = _item->Recipient;
    const std::string thumb = recipient.AvatarThumb();
    // A thumb of "0" counts as no picture, just like an empty one, so the avatar is left as it is.
    if (Avatar && !thumb.empty() && thumb != "0")
        if (ImagesLoaderManager* loader = ImagesLoaderManager::Instance())
            loader->LoadImg(thumb, Avatar.Get());
    TopRowParts::SetName(UsernameLabel.Get(), recipient.Username());
    const std::optional<Reward>& reward = _item->Reward;
    // Exactly one of the three states applies: no reward is pending, an unobtained reward shows
    // the button, an obtained one shows the bonus mark.
    SetActive(GetRewardBtnGO, reward && !reward->Obtained);
    SetActive(BonusObtainedGO, reward && reward->Obtained);
    SetActive(BonusPendingGO, !reward);
    if (!MessageLabel)
        return;
    // The name goes into the text as typed, never as markup.
    MessageLabel->RichText = false;
    // The pending text gets the number of first, second and third places together: 2, 1 and 0 give
    // 3.
    if (!reward) {
        MessageLabel->SetText(Translate("Friends/TabInvites/PendingMsg", recipient.Username(),
                                        recipient.Place1 + recipient.Place2 + recipient.Place3));
    } else if (!reward->Obtained) {
        MessageLabel->SetText(Translate("Friends/TabInvites/InviteBonusObtainMsg", reward->ChipsAmount));
        if (RewardValueLbl)
            RewardValueLbl->SetText(std::to_string(reward->ChipsAmount));
    } else {
        MessageLabel->SetText(Translate("Friends/TabInvites/InviteBonusObtainedMsg", reward->ChipsAmount));
    }
}

void InviteItemView::ObtainReward() {
    // An item without a reward id cannot be claimed, and a second press is ignored while a claim
    // is under way.
    if (_isBusy || !_item || !_item->RewardId)
        return;
    _isBusy = true;
    Managers::Instance()->Http()->ObtainReward(
        *_item->RewardId, [self = Ref<InviteItemView>(this)](const HttpResponseResult& result,
                                                             const std::optional<Reward>& reward) {
            if (!self)
                return;
            // Freed before the result is looked at, so a failed claim can be tried again.
            self->_isBusy = false;
            if (!result.Success || !reward || !self->_item)
                return;
            if (self->_onChipsChanged)
                self->_onChipsChanged();
            // Read before the stored reward is replaced below: the message names the amount the
            // row offered, and the answer's amount only if the row had none.
            const int chips = self->_item->Reward ? self->_item->Reward->ChipsAmount : reward->ChipsAmount;
            if (self->MessageLabel)
                self->MessageLabel->SetText(Translate("Friends/TabInvites/InviteBonusObtainedMsg", chips));
            // Stored first, so that the friends manager receives the item with its new reward.
            self->_item->Reward = *reward;
            if (FriendsManager* friends = Managers::Instance()->GetFriendsManager())
                friends->FriendRewardBonusObtained(*self->_item);
            SetActive(self->GetRewardBtnGO, false);
            SetActive(self->BonusObtainedGO, true);
        });
}

} // namespace qv
