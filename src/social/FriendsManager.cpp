/*
 * Keeps the stored user's friends and reward history in memory and tells listeners when they
 * change. A successful sign-in, a delayed retry or a lobby notification leads to an HTTP request,
 * whose answer goes through a Receive method that replaces the cached list, sets its flag and
 * raises events. The Try methods skip a list that has already arrived, the Force methods load it
 * again, and both check the feature setting first. RemoveRel and the two methods for obtained
 * gifts and rewards edit the cache without a request.
 */
#include "social/FriendsManager.h"

#include "accounts/AuthManager.h"
#include "backend/http/HttpWrapper.h"
#include "backend/socket/LobbyChannel.h"
#include "core/debug/QDebug.h"
#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "platform/scene/MethodTable.h"

#include <algorithm>

namespace qv {

using namespace platform;

namespace {

// Gives an empty string when there are no preferences or no rating, so callers can compare ids
// without a null check.
std::string StoredUserId() {
    const UserPreferenceManager* preferences = Managers::Instance()->Preferences();
    return preferences && preferences->HasUserRating() ? preferences->GetUserRating().Id : std::string();
}

} // namespace

bool FriendsFeatureOn() {
    const UserPreferenceManager* preferences = Managers::Instance()->Preferences();
    if (!preferences || !preferences->HasUserRating())
        return false;
    const FriendSetting setting = preferences->GetUserRating().FriendSetting;
    return !setting.DisableFriendsFeature && setting.ShowInTheFriendsList;
}

void FriendsManager::DeclareMethods(MethodTable& methods) const {
    Manager::DeclareMethods(methods);
    // These strings are the ones OnInit and OnAppendResult pass to Invoke, so a rename has to
    // change both places.
    methods.Add("DelayInit", &FriendsManager::DelayInit);
    methods.Add("TryToUpdate", &FriendsManager::TryToUpdate);
}

void FriendsManager::OnInit(const ManagerArgs&) {
    if (AuthManager* auth = Managers::Instance()->Auth()) {
        auth->PassedAuthorization.Subscribe(this, &FriendsManager::OnAuthPassed);
        auth->AppendResult.Subscribe(this, &FriendsManager::OnAppendResult);
    }
    Invoke("DelayInit", StartDelay);
}

void FriendsManager::DelayInit() {
    // Unsubscribing first means a repeated call still leaves one subscription per event, and a
    // notification does not start the same request twice.
    LobbyChannel::Lists().OnFriendsListChanged.Unsubscribe(this);
    LobbyChannel::Lists().OnFriendRewardsHistoryListChanged.Unsubscribe(this);
    LobbyChannel::Lists().OnFriendsListChanged.Subscribe(this, &FriendsManager::OnFriendsListChanged);
    LobbyChannel::Lists().OnFriendRewardsHistoryListChanged.Subscribe(
        this, &FriendsManager::OnFriendRewardsHistoryListChanged);
}

void FriendsManager::OnDestroy() {
    LobbyChannel::Lists().OnFriendsListChanged.Unsubscribe(this);
    LobbyChannel::Lists().OnFriendRewardsHistoryListChanged.Unsubscribe(this);
    // Both objects are looked up through Existing and tested, so teardown still completes when
    // either is already gone.
    if (Managers::Existing())
        if (AuthManager* auth = AuthManager::Existing()) {
            auth->PassedAuthorization.Unsubscribe(this);
            auth->AppendResult.Unsubscribe(this);
        }
}

void FriendsManager::TryToUpdateFriendsList() {
    // The flag is set by an answer, not by sending the request, so after a failed request the next
    // call tries again.
    if (FriendsFeatureOn() && !_isFriendsReceived)
        UpdateFriends();
}

void FriendsManager::TryToUpdateFriendRewardsHistory() {
    if (FriendsFeatureOn() && !_isFriendRewardsReceived)
        UpdateFriendRewardsHistory();
}

// Ignores the received flag, because a notification means the cached list is out of date. The old
// list stays readable until the new answer replaces it.
void FriendsManager::ForceUpdateFriendsList() {
    if (!FriendsFeatureOn())
        return;
    QDebug::Log("FriendsManager ForceUpdateFriendsList");
    UpdateFriends();
}

void FriendsManager::ForceUpdateFriendRewardsHistory() {
    if (!FriendsFeatureOn())
        return;
    QDebug::Log("FriendsManager ForceUpdateFriendRewardsHistory");
    UpdateFriendRewardsHistory();
}

void FriendsManager::TryToUpdate() {
    TryToUpdateFriendsList();
    TryToUpdateFriendRewardsHistory();
}

void FriendsManager::UpdateFriends() {
    QDebug::Log("FriendsManager Real UpdateFriends");
    // Taken before the request and captured by value, so the callback can compare the user who
    // asked with the user stored when the answer comes. If "a" asked and "b" is stored by then,
    // nothing is cached.
    const std::string userId = StoredUserId();
    Managers::Instance()->Http()->FriendsList(
        [self = Ref<FriendsManager>(this), userId](const HttpResponseResult& result,
                                                   const std::optional<FriendsListDTO>& reply) {
            // An answer for a user who is no longer the stored one is dropped.
            if (!self || !result.Success || !reply || userId != StoredUserId())
                return;
            self->ReceiveFriends(*reply, userId);
        });
}

void FriendsManager::UpdateFriendRewardsHistory() {
    const std::string userId = StoredUserId();
    Managers::Instance()->Http()->FriendRewardsHistoryList(
        [self = Ref<FriendsManager>(this), userId](const HttpResponseResult& result,
                                                   const std::optional<FriendRewardsHistoryList>& reply) {
            // The reference is tested because the manager may be gone by the time the answer
            // arrives. A failed or empty answer leaves the cache and the flag as they were.
            if (!self || !result.Success || !reply || userId != StoredUserId())
                return;
            self->ReceiveFriendRewards(*reply, userId);
        });
}

void FriendsManager::ReceiveFriends(const FriendsListDTO& list, const std::string& userId) {
    // A new object is made instead of overwriting the old one, so a screen that shares the former
    // list keeps its rows intact.
    _friendsList = std::make_shared<FriendsListDTO>(list);
    _isFriendsReceived = true;
    _loadedFor = userId;
    // The events come after the list, flag and user id are set, so a handler that calls
    // GetEventsCount already reads the new data.
    RiseOnEventsCountChanged();
    RiseOnFriendsChanged();
}

void FriendsManager::ReceiveFriendRewards(const FriendRewardsHistoryList& list, const std::string& userId) {
    _friendRewardsList = std::make_shared<FriendRewardsHistoryList>(list);
    _isFriendRewardsReceived = true;
    // One id serves both lists; ForgetOtherUser compares it with the stored user to decide about
    // the two together.
    _loadedFor = userId;
    RiseOnEventsCountChanged();
    RiseOnFriendRewardsChanged();
}

void FriendsManager::ForgetOtherUser() {
    // Nothing is dropped when neither list was received or when the same user signs in again, so a
    // repeated sign-in keeps the cache and raises no events here.
    if ((!_isFriendsReceived && !_isFriendRewardsReceived) || _loadedFor == StoredUserId())
        return;
    QDebug::Log("FriendsManager drops the lists of the previous user");
    _friendsList.reset();
    _friendRewardsList.reset();
    _isFriendsReceived = false;
    _isFriendRewardsReceived = false;
    _loadedFor.clear();
    RiseOnEventsCountChanged();
    RiseOnFriendsChanged();
    RiseOnFriendRewardsChanged();
}

void FriendsManager::OnAuthPassed(const HttpResponseResult& result) {
    if (!result.Success)
        return;
    QDebug::Log("FriendsManager OnAuthPassed");
    // Has to run before the two Try calls: flags left over from the previous user would make them
    // skip loading.
    ForgetOtherUser();
    TryToUpdateFriendsList();
    TryToUpdateFriendRewardsHistory();
}

void FriendsManager::OnAppendResult(const HttpResponseResult& result) {
    // Waits for AppendDelay and then loads just the lists that have not arrived yet.
    if (result.Success)
        Invoke("TryToUpdate", AppendDelay);
}

void FriendsManager::OnFriendsListChanged(const NotificationData&) {
    QDebug::Log("FriendsManager OnFriendsListChanged");
    // The list named by the notification is reloaded in any case, the other one only if it was
    // never received.
    ForceUpdateFriendsList();
    TryToUpdateFriendRewardsHistory();
}

void FriendsManager::OnFriendRewardsHistoryListChanged(const NotificationData&) {
    QDebug::Log("FriendsManager OnFriendRewardsHistoryListChanged");
    TryToUpdateFriendsList();
    ForceUpdateFriendRewardsHistory();
}

int FriendsManager::GetFriendRewardsEventsCount() const {
    if (!_friendRewardsList)
        return 0;
    // Items without a reward are passed over. With one such item, one obtained reward and one
    // unobtained reward, the result is 1.
    return static_cast<int>(std::ranges::count_if(_friendRewardsList->List, [](const FriendRewardHistoryItem& item) {
        return item.Reward && !item.Reward->Obtained;
    }));
}

int FriendsManager::GetEventsCount() const {
    int count = GetFriendRewardsEventsCount();
    if (_friendsList)
        for (const Relationship& rel : _friendsList->AllRels)
            if (rel.Status == Relationship::FriendsStatus && rel.GiftCounter > 0)
                count += rel.GiftCounter;
    return count;
}

// The pointer leads into the cached vector, so it must not be kept across RemoveRel or the arrival
// of a new list. Null means no list or no accepted friend with that id.
Relationship* FriendsManager::GetRel(const std::string& id) const {
    if (!_friendsList)
        return nullptr;
    const auto found = std::ranges::find_if(_friendsList->AllRels, [&](const Relationship& rel) {
        return rel.Status == Relationship::FriendsStatus && rel.RelationshipId == id;
    });
    return found == _friendsList->AllRels.end() ? nullptr : &*found;
}

void FriendsManager::RemoveRel(const Relationship& rel) {
    if (_friendsList) {
        std::vector<Relationship>& rels = _friendsList->AllRels;
        // The match is by address, not by id: a copy, or an entry of a former list, removes
        // nothing and leaves FriendsAmount alone. After the erase, `rel` no longer refers to the
        // removed friend.
        const auto found = std::ranges::find_if(rels, [&](const Relationship& each) { return &each == &rel; });
        if (found != rels.end()) {
            --_friendsList->FriendsAmount;
            rels.erase(found);
        }
    }
    RiseOnEventsCountChanged();
}

void FriendsManager::ObtainValualbeGift(Relationship& rel) {
    --rel.GiftCounter;
    if (_friendsList) {
        std::vector<Relationship>& rels = _friendsList->AllRels;
        // The caller may hold an entry of an older list. The cached entry with the same id is then
        // overwritten so that both show the lowered counter; if `rel` is the cached entry itself,
        // the decrement was enough.
        const auto found = std::ranges::find(rels, rel.RelationshipId, &Relationship::RelationshipId);
        if (found != rels.end() && &*found != &rel)
            *found = rel;
    }
    RiseOnEventsCountChanged();
}

void FriendsManager::FriendRewardBonusObtained(const FriendRewardHistoryItem& item) {
    if (_friendRewardsList) {
        auto& list = _friendRewardsList->List;
        const auto found = std::ranges::find(list, item.Id, &FriendRewardHistoryItem::Id);
        // The item is copied as it stands, so the caller must have marked its reward as obtained
        // beforehand for the count to drop.
        if (found != list.end() && &*found != &item)
            *found = item;
    }
    RiseOnEventsCountChanged();
}

void FriendsManager::SettingChanged() {
    // Switching the feature on loads what has not arrived. Switching it off sends no request and
    // keeps the cached lists, but the count event still lets listeners react.
    TryToUpdateFriendsList();
    TryToUpdateFriendRewardsHistory();
    RiseOnEventsCountChanged();
}

void FriendsManager::RiseOnFriendsChanged() {
    QDebug::Log("FriendsManager RiseOnFriendsChanged");
    OnFriensChanged.Raise();
}

} // namespace qv
