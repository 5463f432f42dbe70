/*
 * Fills the friends list from the friends manager's data and opens the card or the options of a
 * tapped row. Showing the popup draws the list already held and then asks for an update; the
 * manager's change events lead back to UpdateAll. With the feature on, this refreshes rows and
 * counter, otherwise only the content choice. Rows are pooled in _items and reused by position, so
 * a row can stand for another friend after an update.
 */
#include "social/friends/FriendsTab.h"

#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "menu/tops/TopRowParts.h"
#include "platform/scene/GameObject.h"
#include "platform/text/Localization.h"
#include "social/FriendsManager.h"
#include "social/friends/FriendItemChain.h"
#include "social/friends/FriendItemOptions.h"
#include "social/friends/FriendItemView.h"
#include "social/friends/FriendRating.h"

#include <algorithm>

namespace qv {

using namespace platform;
using TopRowParts::SetActive;

void FriendsTab::OnEnable() {
    if (FriendsManager* friends = Managers::Instance()->GetFriendsManager()) {
        // Without this, enabling twice could make one event run UpdateAll twice.
        friends->OnEventsCountChanged.Unsubscribe(this);
        friends->OnFriensChanged.Unsubscribe(this);
        friends->OnEventsCountChanged.Subscribe(this, &FriendsTab::UpdateAll);
        friends->OnFriensChanged.Subscribe(this, &FriendsTab::UpdateAll);
    }
}

void FriendsTab::OnDisable() {
    if (Managers* managers = Managers::Existing())
        if (FriendsManager* friends = managers->GetFriendsManager()) {
            friends->OnEventsCountChanged.Unsubscribe(this);
            friends->OnFriensChanged.Unsubscribe(this);
        }
}

void FriendsTab::PopupShow(const PopupArgsPtr&) {
    UpdateAll();
    if (FriendsManager* friends = Managers::Instance()->GetFriendsManager())
        friends->ForceUpdateFriendsList();
}

void FriendsTab::UpdateAll() {
    UpdateContent();
    if (FriendsFeatureOn()) {
        UpdateFriends();
        UpdateFriendsCounter();
    }
}

void FriendsTab::UpdateContent() {
    SetActive(ContentOffline, false);
    SetActive(ContentLoggedIn, true);
    const bool on = FriendsFeatureOn();
    SetActive(ContentFrendsFeatureEnabled, on);
    SetActive(ContentFrendsFeatureDisabled, !on);
    // Cleared here only while the feature is off; while it is on, UpdateFriends decides from the
    // list.
    if (!on)
        SetActive(ContentNoFriends, false);
}

void FriendsTab::UpdateFriendsCounter() {
    FriendsManager* friends = Managers::Instance()->GetFriendsManager();
    if (!friends || !friends->FriendsList() || !FriendsCountLabel)
        return;
    const FriendsListDTO& list = *friends->FriendsList();
    FriendsCountLabel->SetText(Translate("Friends/TabFriends/FriendsCount", list.FriendsAmount, list.FriendsAmountMax));
}

void FriendsTab::UpdateFriends() {
    FriendsManager* friends = Managers::Instance()->GetFriendsManager();
    if (!friends || !friends->FriendsList())
        return;
    // A local vector, because the player's own entry is added and the order changed below, which
    // must not reach the manager's list.
    std::vector<Relationship> rels = friends->FriendsList()->FriendRels();
    _index = 0;
    // Tested before the player is added, so a player without friends gets the no-friends content
    // and not a list of one.
    if (rels.empty()) {
        for (const Ref<FriendItemView>& item : _items)
            SetActive(item, false);
        SetActive(ContentNoFriends, true);
        SetActive(MainPlayerItem, false);
        return;
    }
    SetActive(MainPlayerItem, true);
    SetActive(ContentNoFriends, false);
    const UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
    if (preferences.HasUserRating())
        rels.emplace_back(preferences.GetUserRating());
    // Highest rating first, counting 0 for an entry without Friend. The sort is stable and the
    // player was added last, so with friends at 900 and 700 and the player at 700, the player
    // takes place 3.
    std::ranges::stable_sort(rels, [](const Relationship& a, const Relationship& b) {
        return (a.Friend ? a.Friend->Rating : 0) > (b.Friend ? b.Friend->Rating : 0);
    });
    for (std::size_t i = 0; i < rels.size(); ++i) {
        const Relationship& rel = rels[i];
        const int place = static_cast<int>(i) + 1;
        // The pool grows only when it is used up: with 3 rows held and 5 entries, two rows are
        // made and kept for later updates.
        if (static_cast<std::size_t>(_index) == _items.size()) {
            if (!MakeRow || !ListRoot)
                return;
            FriendItemView& made = MakeRow(*ListRoot);
            made.GetGameObject().GetComponent<Transform>()->SetLocalScale({1, 1, 1});
            _items.push_back(made);
        }
        FriendItemView& row = *_items[static_cast<std::size_t>(_index++)];
        row.GetGameObject().SetActive(true);
        row.InitAsListItem(
            place, rel, [this](FriendItemView& tapped) { OpenCard(tapped, false); },
            [this](FriendItemView& tapped) { OpenCard(tapped, true); },
            [this](FriendItemView& tapped, RectTransform& rect) { OpenOptions(tapped, rect); }, rel.IsMainPlayer);
        // The player is shown both as a row in the list and in MainPlayerItem. The chain's target
        // is set on each pass, since a new place means another pooled row.
        if (rel.IsMainPlayer) {
            if (MainPlayerItem)
                MainPlayerItem->InitAsListItemMainPlayer(place, rel, nullptr);
            if (MainPlayerChain)
                MainPlayerChain->TargetRect = row.GetGameObject().GetComponent<RectTransform>();
        }
    }
    // Rows left over from a longer list are hidden but kept: with 5 rows and 3 entries, the last
    // two go off.
    for (std::size_t i = static_cast<std::size_t>(_index); i < _items.size(); ++i)
        SetActive(_items[i], false);
}

void FriendsTab::OpenCard(FriendItemView& row, bool gifts) {
    if (!FriendsProfile || !row.Relationship())
        return;
    const RectTransform& rect = *row.GetGameObject().GetComponent<RectTransform>();
    if (gifts)
        FriendsProfile->ShowGifts(row.Place(), *row.Relationship(), rect);
    else
        FriendsProfile->ShowProfile(row.Place(), *row.Relationship(), rect);
}

void FriendsTab::OpenOptions(FriendItemView& row, RectTransform& rect) {
    if (!FriendItemOptions)
        return;
    // The callback captures nothing and looks the entry up by its id when it runs, because the
    // list may have changed since the options were opened.
    FriendItemOptions->Show(rect, row, [](FriendItemView& removed) {
        FriendsManager* friends = Managers::Instance()->GetFriendsManager();
        if (!friends || !friends->FriendsList() || !removed.Relationship())
            return;
        // The row holds a copy; the cache's own object goes.
        if (const Relationship* cached = friends->GetRel(removed.Relationship()->RelationshipId))
            friends->RemoveRel(*cached);
    });
}

} // namespace qv
