/*
 * Makes toasts by cloning a template under `Root` and passing the record and handlers to the
 * clone's `NotificationItem`. The public methods pick the template. The three one-button kinds
 * share `AddOneButton`, which also sets the lifetime, while an invitation keeps the one its
 * template carries.
 */
#include "menu/notifications/NotificationsPanel.h"

#include "core/debug/QDebug.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/time/Clock.h"

namespace qv {

using namespace platform;

void NotificationsPanel::Awake() {
    // A second panel removes itself and leaves `Instance` with the first.
    if (Instance && Instance.Get() != this) {
        QDebug::Log("One NotificationsPanel Destroyed");
        GetGameObject().Destroy();
        return;
    }
    Instance = this;
}

void NotificationsPanel::OnDestroy() {
    // The end of a duplicate must not clear the reference to the panel that stays.
    if (Instance.Get() == this)
        Instance = nullptr;
}

NotificationItem* NotificationsPanel::Add(const Ref<GameObject>& itemTemplate) {
    if (!itemTemplate || !Root)
        return nullptr;
    GameObject& item = itemTemplate->Clone(&Root->GetGameObject());
    // The templates are built inactive, so the clone is switched on here, before the caller runs
    // `Set` on it.
    item.SetActive(true);
    // The first sibling has the top place in the column, which gives the newest-first order.
    item.SetAsFirstSibling();
    item.GetTransform().SetLocalScale({1, 1, 1});
    // Null if the template carries no `NotificationItem`, so the callers test the result even
    // though a clone was made.
    return item.GetComponent<NotificationItem>();
}

NotificationItem* NotificationsPanel::AddInviteToFreeGameItem(const NotificationData& data,
                                                              NotificationItem::Handler join,
                                                              NotificationItem::Handler decline) {
    NotificationItem* item = Add(InviteToFreeGameTemplate);
    if (item)
        item->Set(data, std::move(join), std::move(decline));
    return item;
}

NotificationItem* NotificationsPanel::AddOneButton(const Ref<GameObject>& itemTemplate, const NotificationData& data,
                                                   NotificationItem::Handler handler, bool isGameActive) {
    NotificationItem* item = Add(itemTemplate);
    if (item) {
        // In place before `Set` runs: 3 seconds with a game active, 6 otherwise, instead of the
        // item's default 10.
        item->TTL = isGameActive ? GameTTL : MenuTTL;
        item->Set(data, std::move(handler));
    }
    return item;
}

NotificationItem* NotificationsPanel::AddValuableGiftReceivedItem(const NotificationData& data,
                                                                  NotificationItem::Handler handler,
                                                                  bool isGameActive) {
    return AddOneButton(ValuableGiftTemplate, data, std::move(handler), isGameActive);
}

NotificationItem* NotificationsPanel::AddFriendInviteAcceptedItem(const NotificationData& data,
                                                                  NotificationItem::Handler handler,
                                                                  bool isGameActive) {
    return AddOneButton(FriendInviteAcceptedTemplate, data, std::move(handler), isGameActive);
}

NotificationItem* NotificationsPanel::AddFriendInviteRewardItem(const NotificationData& data,
                                                                NotificationItem::Handler handler, bool isGameActive) {
    return AddOneButton(FriendInviteRewardTemplate, data, std::move(handler), isGameActive);
}

namespace {

NotificationData Sample(std::string type) {
    NotificationData data;
    data.Type = std::move(type);
    data.Ref = 0;
    data.RoomId = "lol";
    data.SenderId = "1";
    data.SenderUsername = "Sendername";
    data.SenderAvatar = "none";
    data.SenderLeague = QLeague::newbie;
    data.CreatedAt = Service<Clock>().UtcNow();
    return data;
}

} // namespace

void NotificationsPanel::TestAddIviteToFreeGame() {
    // Join does nothing, and the null for decline becomes a `std::function` without a target.
    AddInviteToFreeGameItem(
        Sample("invite"), [](const NotificationData&) {}, nullptr);
}

void NotificationsPanel::TestAddFriend() {
    static_cast<void>(Sample("friend_invite_accepted"));
}

} // namespace qv
