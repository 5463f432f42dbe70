#pragma once

#include "backend/records/NotificationData.h"
#include "platform/base/Object.h"
#include "platform/scene/Component.h"

#include <string>

namespace qv {

class NotificationsPanel;

// The table's reader of the notification queue: nothing interrupts the game unless the user joins an invitation.
class GamePlayProcessNotifications : public platform::Component {
public:
    platform::Ref<qv::NotificationsPanel> NotificationsPanel;

    void CheckAllNotifs();
    void CheckPushForInviteToFreeGame();
    void CheckForValuableGift();
    void CheckForFriendInviteAccepted();
    void CheckForFriendInviteReward();
    void NotificationReceived(const std::string& type);

    void ProcessGameInvite(const NotificationData& data);
    void OnClickJoinFreeGame(const NotificationData& data);
    void OnClickDenyFreeGame(const NotificationData& data);

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void DrainOneButton(const char* type);
};

} // namespace qv
