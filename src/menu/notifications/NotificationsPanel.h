#pragma once

#include "backend/records/NotificationData.h"
#include "menu/notifications/NotificationItem.h"
#include "platform/base/Object.h"
#include "platform/scene/Component.h"

namespace qv {

namespace platform {
class GameObject;
class RectTransform;
} // namespace platform

// The scene's column of toasts, newest on top, with one template per kind of toast.
class NotificationsPanel : public platform::Component {
public:
    static inline platform::Ref<NotificationsPanel> Instance;

    // The lives of the one-button toasts at the table and in the menu.
    static constexpr float GameTTL = 3;
    static constexpr float MenuTTL = 6;

    platform::Ref<platform::RectTransform> Root;
    platform::Ref<platform::GameObject> InviteToFreeGameTemplate;
    platform::Ref<platform::GameObject> ValuableGiftTemplate;
    platform::Ref<platform::GameObject> FriendInviteAcceptedTemplate;
    platform::Ref<platform::GameObject> FriendInviteRewardTemplate;

    // Either handler may be empty. Each gives the toast, or null without a template.
    NotificationItem* AddInviteToFreeGameItem(const NotificationData& data, NotificationItem::Handler join,
                                              NotificationItem::Handler decline);
    NotificationItem* AddValuableGiftReceivedItem(const NotificationData& data, NotificationItem::Handler handler,
                                                  bool isGameActive);
    NotificationItem* AddFriendInviteAcceptedItem(const NotificationData& data, NotificationItem::Handler handler,
                                                  bool isGameActive);
    NotificationItem* AddFriendInviteRewardItem(const NotificationData& data, NotificationItem::Handler handler,
                                                bool isGameActive);

    // Debug: an invitation toast of a sample record, and a sample friend record that shows nothing.
    void TestAddIviteToFreeGame();
    void TestAddFriend();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    NotificationItem* Add(const platform::Ref<platform::GameObject>& itemTemplate);
    NotificationItem* AddOneButton(const platform::Ref<platform::GameObject>& itemTemplate,
                                   const NotificationData& data, NotificationItem::Handler handler, bool isGameActive);
};

} // namespace qv
