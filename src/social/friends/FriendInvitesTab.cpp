/*
 * Runs the invitations tab: it chooses which content block is visible, lists the rewards history
 * and shares new invitation links. `UpdateAll` redraws everything from the data that
 * `FriendsManager` holds, and is called on opening and whenever the rewards change. History rows
 * are pooled and reused between redraws. The share button's path is `TryToCreateInvite`, which may
 * show an explanation first, then `CreateInvite`, which asks the back end for a link and opens the
 * share sheet. Chips gained through a row are only noted, and the wallet is updated when the popup
 * hides.
 */
#include "social/friends/FriendInvitesTab.h"

#include "backend/http/HttpWrapper.h"
#include "core/debug/QDebug.h"
#include "core/managers/Managers.h"
#include "core/popups/PopupController.h"
#include "core/services/CurrencyWallet.h"
#include "core/preferences/UserPreferenceManager.h"
#include "menu/tops/TopRowParts.h"
#include "platform/native/ShareSheet.h"
#include "platform/scene/GameObject.h"
#include "platform/text/Localization.h"
#include "social/FriendsManager.h"
#include "social/friends/InviteItemView.h"

namespace qv {

using namespace platform;
using TopRowParts::SetActive;

namespace {

FriendsManager* Friends() {
    return Managers::Instance()->GetFriendsManager();
}

bool HasFriends(const FriendsListDTO& list) {
    return !list.FriendRels().empty();
}

} // namespace

void FriendInvitesTab::OnEnable() {
    if (FriendsManager* friends = Friends()) {
        // Removing first keeps one subscription per event even if this runs twice without
        // `OnDisable` between.
        friends->OnFriendRewardsChanged.Unsubscribe(this);
        friends->OnEventsCountChanged.Unsubscribe(this);
        friends->OnFriendRewardsChanged.Subscribe(this, &FriendInvitesTab::UpdateAll);
        friends->OnEventsCountChanged.Subscribe(this, &FriendInvitesTab::UpdateMarkerValue);
    }
}

void FriendInvitesTab::OnDisable() {
    // Also reached from `OnDestroy`; `Existing` may give null here, and then there is nothing to
    // unsubscribe from.
    if (Managers* managers = Managers::Existing())
        if (FriendsManager* friends = managers->GetFriendsManager()) {
            friends->OnFriendRewardsChanged.Unsubscribe(this);
            friends->OnEventsCountChanged.Unsubscribe(this);
        }
}

void FriendInvitesTab::PopupShow(const PopupArgsPtr&) {
    // Draws what is already held, then asks for fresh history; `OnFriendRewardsChanged` brings the
    // tab back to `UpdateAll`.
    UpdateAll();
    if (FriendsManager* friends = Friends())
        friends->ForceUpdateFriendRewardsHistory();
}

void FriendInvitesTab::PopupHide() {
    // The flag is raised by `OnChipsChanged`, so several changes during one showing cost a single
    // wallet update.
    if (!_isUpdateProfileRequared)
        return;
    _isUpdateProfileRequared = false;
    if (CurrencyWallet* currency = Managers::Instance()->Currency<CurrencyWallet>())
        currency->UpdateChips();
}

void FriendInvitesTab::UpdateAll() {
    UpdateContent();
    // `UpdateContent` has already hidden the marker and shown the disabled block.
    if (!FriendsFeatureOn())
        return;
    UpdateInvitesHistory();
    UpdateFriendsCounter();
    UpdateMarkerValue();
}

void FriendInvitesTab::UpdateContent() {
    SetActive(ContentOffline, false);
    SetActive(ContentLoggedIn, true);
    if (!FriendsFeatureOn()) {
        SetActive(MarkerContainer, false);
        SetActive(ContentFrendsFeatureEnabled, false);
        SetActive(ContentNoFriends, false);
        SetActive(ContentFrendsFeatureDisabled, true);
        return;
    }
    const std::shared_ptr<FriendsListDTO> list = Friends() ? Friends()->FriendsList() : nullptr;
    const bool friends = list && HasFriends(*list);
    // Three cases: no list yet hides both blocks, an empty list shows `ContentNoFriends`, and a
    // list with friends shows `ContentFrendsFeatureEnabled`.
    SetActive(ContentNoFriends, list && !friends);
    SetActive(ContentFrendsFeatureEnabled, friends);
    SetActive(ContentFrendsFeatureDisabled, false);
}

void FriendInvitesTab::UpdateInvitesHistory() {
    const std::shared_ptr<FriendRewardsHistoryList> history = Friends() ? Friends()->FriendRewardsList() : nullptr;
    // Until a history exists, the rows and both history blocks stay as they were.
    if (!history)
        return;
    SetActive(ContentEmptyHistory, history->List.empty());
    SetActive(ContentHasHistory, !history->List.empty());
    _index = 0;
    for (const FriendRewardHistoryItem& item : history->List) {
        // The pool is used up, so a row is added. With 2 pooled rows and 3 items, the first two
        // are reused and the third is made here.
        if (static_cast<std::size_t>(_index) == _items.size()) {
            // Returning here leaves no stale row visible, since `_index` has reached the end of
            // the pool.
            if (!MakeRow || !ListRoot)
                return;
            InviteItemView& made = MakeRow(*ListRoot);
            made.GetGameObject().GetComponent<Transform>()->SetLocalScale({1, 1, 1});
            _items.push_back(made);
        }
        InviteItemView& row = *_items[static_cast<std::size_t>(_index++)];
        row.GetGameObject().SetActive(true);
        row.InitAsInviteHistory(item, [self = Ref<FriendInvitesTab>(this)] {
            if (self)
                self->OnChipsChanged();
        });
    }
    // Hides leftovers of a longer history: with 5 pooled rows and 3 items, rows 3 and 4 are
    // switched off but kept for later.
    for (std::size_t i = static_cast<std::size_t>(_index); i < _items.size(); ++i)
        SetActive(_items[i], false);
}

void FriendInvitesTab::UpdateFriendsCounter() {
    const std::shared_ptr<FriendsListDTO> list = Friends() ? Friends()->FriendsList() : nullptr;
    if (list && FriendsCountLabel)
        FriendsCountLabel->SetText(
            Translate("Friends/TabFriends/FriendsCount", list->FriendsAmount, list->FriendsAmountMax));
}

void FriendInvitesTab::UpdateMarkerValue() {
    // Checks the feature itself because `OnEventsCountChanged` calls this directly, not through
    // `UpdateAll`.
    const int count = FriendsFeatureOn() && Friends() ? Friends()->GetFriendRewardsEventsCount() : 0;
    SetActive(MarkerContainer, count > 0);
    if (count > 0 && MarkerCountLabel)
        MarkerCountLabel->SetText(std::to_string(count));
}

void FriendInvitesTab::TryToCreateInvite() {
    const std::shared_ptr<FriendsListDTO> list = Friends() ? Friends()->FriendsList() : nullptr;
    PopupController* popups = PopupController::Instance.Get();
    // A user known to have no friends gets the explanation on each press, and the preference is
    // left untouched.
    if (list && !HasFriends(*list)) {
        if (popups)
            popups->ShowPopup(PopupType::InviteRewardInfo);
        return;
    }
    UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
    if (preferences.IsInviteInfoShowed()) {
        CreateInvite();
        return;
    }
    // Remembered, so the next press skips the explanation and goes straight to `CreateInvite`.
    preferences.SetInviteInfoShowed(true);
    if (popups)
        popups->ShowPopup(PopupType::InviteRewardInfo);
}

void FriendInvitesTab::CreateInvite() {
    // Repeated presses are ignored until the reply arrives, so one wait yields one invitation.
    if (_isBusy)
        return;
    _isBusy = true;
    Managers::Instance()->Http()->CreateFriendsInvite(
        [self = Ref<FriendInvitesTab>(this)](const HttpResponseResult& result,
                                             const std::optional<InviteFriendsData>& data) {
            if (!self)
                return;
            // Cleared ahead of the checks below, so a failure or a reply without a link does not
            // block the next attempt.
            self->_isBusy = false;
            if (!result.Success || !data)
                return;
            const std::optional<std::string> link = data->DeepLink();
            if (!link)
                return;
            // The explanation popup is closed before the share sheet opens, if it is still
            // showing.
            if (PopupController* popups = PopupController::Instance.Get())
                if (Popup* info = popups->GetPopup(PopupType::InviteRewardInfo); info && info->IsOpen())
                    info->Hide();
            const std::string own = Managers::Instance()->Preferences()->GetUserRating().Username();
            Service<ShareSheet>().Share({.Title = Translate("Friends/DeeplinkShare/FriendInvite/Title"),
                                         .Text = Translate("Friends/DeeplinkShare/FriendInvite/Text", own),
                                         .Link = *link});
            // The link lets anyone befriend the user.
            QDebug::Log("InviteFriends deeplink created");
        });
}

} // namespace qv
