#pragma once

#include "backend/records/FriendRewardsHistoryList.h"
#include "backend/records/FriendsListDTO.h"
#include "core/managers/Manager.h"
#include "platform/base/Event.h"

#include <memory>
#include <optional>
#include <string>

namespace qv {

class HttpResponseResult;
class NotificationData;

// The friends feature is on: the stored profile exists, its friends are not disabled and it shows in friends' lists.
bool FriendsFeatureOn();

// The signed-in user's friends and invitation rewards, loaded from the back end while the friends feature is on.
class FriendsManager : public Manager {
public:
    static constexpr float StartDelay = 0.1f;
    static constexpr float AppendDelay = 5.0f;

    FriendsManager() : Manager("Friends Manager Init") {}

    platform::Event<> OnEventsCountChanged;
    platform::Event<> OnFriensChanged;
    platform::Event<> OnFriendRewardsChanged;

    // The cached records; screens keep them alive while they hold their rows. Null until the first load.
    const std::shared_ptr<FriendsListDTO>& FriendsList() const { return _friendsList; }
    const std::shared_ptr<FriendRewardsHistoryList>& FriendRewardsList() const { return _friendRewardsList; }
    bool IsFriendsReceived() const { return _isFriendsReceived; }
    bool IsFriendRewardsReceived() const { return _isFriendRewardsReceived; }

    void DelayInit();
    void TryToUpdateFriendsList();
    void TryToUpdateFriendRewardsHistory();
    void ForceUpdateFriendsList();
    void ForceUpdateFriendRewardsHistory();
    void TryToUpdate();
    void UpdateFriends();
    void UpdateFriendRewardsHistory();

    void OnAuthPassed(const HttpResponseResult& result);
    void OnAppendResult(const HttpResponseResult& result);
    void OnFriendsListChanged(const NotificationData&);
    void OnFriendRewardsHistoryListChanged(const NotificationData&);

    // Gifts waiting from accepted friends (negative counters add nothing) plus unobtained rewards.
    int GetEventsCount() const;
    int GetFriendRewardsEventsCount() const;
    // The accepted friend with this relationship id, in the cache.
    Relationship* GetRel(const std::string& id) const;

    // Local changes after the back end confirmed them; each raises `OnEventsCountChanged`.
    void RemoveRel(const Relationship& rel);
    void ObtainValualbeGift(Relationship& rel);
    void FriendRewardBonusObtained(const FriendRewardHistoryItem& item);
    void SettingChanged();

    // A list that arrived for `userId`: takes its place in the cache and raises the events.
    void ReceiveFriends(const FriendsListDTO& list, const std::string& userId);
    void ReceiveFriendRewards(const FriendRewardsHistoryList& list, const std::string& userId);

    void RiseOnFriendsChanged();
    void RiseOnEventsCountChanged() { OnEventsCountChanged.Raise(); }
    void RiseOnFriendRewardsChanged() { OnFriendRewardsChanged.Raise(); }

private:
    void OnInit(const ManagerArgs&) override;
    void OnDestroy() override;
    void DeclareMethods(platform::MethodTable& methods) const override;
    // Drops what was loaded for another user than the stored one.
    void ForgetOtherUser();

    std::shared_ptr<FriendRewardsHistoryList> _friendRewardsList;
    bool _isFriendRewardsReceived = false;
    std::shared_ptr<FriendsListDTO> _friendsList;
    bool _isFriendsReceived = false;
    // Whose lists the cache holds.
    std::string _loadedFor;
};

} // namespace qv
