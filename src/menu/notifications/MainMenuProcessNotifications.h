#pragma once

#include "backend/records/NotificationData.h"
#include "platform/base/Object.h"
#include "platform/scene/Component.h"

#include <string>

namespace qv {

class MenuAnimator;
class NotificationsPanel;

namespace platform {
class GameObject;
}

// The menu's reader of the notification queue: an opened notification acts at once, another becomes a toast.
class MainMenuProcessNotifications : public platform::Component {
public:
    static constexpr const char* InviteToFreeGame = "invite_to_free_game";
    static constexpr const char* ValuableGift = "valuable_gift";
    static constexpr const char* FriendInviteAccepted = "friend_invite_accepted";
    static constexpr const char* FriendInviteReward = "friend_invite_reward";

    platform::Ref<qv::MenuAnimator> MenuAnimator;
    platform::Ref<platform::GameObject> BlockUI;
    platform::Ref<qv::NotificationsPanel> NotificationsPanel;

    void CheckAllNotifs();
    void CheckPushForInviteToFreeGame();
    void CheckForValuableGift();
    void CheckForFriendInviteAccepted();
    void CheckForFriendInviteReward();
    void NotificationReceived(const std::string& type);

    void ProcessGameInvite(const NotificationData& data);
    void ProcessValuableGift(const NotificationData& data);
    void ProcessFriendInviteAccepted(const NotificationData& data);
    void ProcessFriendInviteReward(const NotificationData& data);
    void OnClickJoinFreeGame(const NotificationData& data);

    // Debug: closes every popup and shows the free room's waiting screen.
    void TestPopups();

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    template <class Each>
    void Drain(const char* type, Each each);
    void OpenFriends(int tab);
};

// Invitations to free rooms in the menu, whether they come as notifications or as links: the one step they share.
namespace FreeRoomInvite {
// Closes every popup; then, unless the waiting room already shows `roomId`, leaves its room silently and shows the
// invited one at once.
void Enter(qv::MenuAnimator* animator, const std::string& roomId, const std::string& passCode);
} // namespace FreeRoomInvite

} // namespace qv
