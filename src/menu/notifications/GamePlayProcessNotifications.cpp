/*
 * Turns queued push notifications into items on the notifications panel while a game is on. Checks
 * run at start if the socket is already open, when it opens later, and per type when a
 * notification arrives. Gifts and friend notices are taken off the queue, whereas an invitation is
 * only looked at. Joining one marks it opened and leaves the table, so that the menu can act on
 * the record still queued.
 */
#include "menu/notifications/GamePlayProcessNotifications.h"

#include "accounts/services/PushManager.h"
#include "backend/socket/WsWrapper.h"
#include "core/debug/QDebug.h"
#include "core/managers/Managers.h"
#include "menu/notifications/MainMenuProcessNotifications.h"
#include "menu/notifications/NotificationsPanel.h"
#include "table/Quorvane.h"

namespace qv {

using namespace platform;

void GamePlayProcessNotifications::OnEnable() {
    Managers& managers = *Managers::Instance();
    managers.WS()->ConnectionOpened.Subscribe(this, &GamePlayProcessNotifications::CheckAllNotifs);
    managers.Push()->OnNotificationReceived.Subscribe(this, &GamePlayProcessNotifications::NotificationReceived);
}

// The socket may have opened before this component subscribed, and then no event would come for
// it; this check covers that case.
void GamePlayProcessNotifications::Start() {
    if (Managers::Instance()->WS()->IsConnectionOpen())
        CheckAllNotifs();
}

void GamePlayProcessNotifications::OnDestroy() {
    if (Managers* managers = Managers::Existing()) {
        managers->WS()->ConnectionOpened.Unsubscribe(this);
        managers->Push()->OnNotificationReceived.Unsubscribe(this);
    }
}

void GamePlayProcessNotifications::CheckAllNotifs() {
    CheckPushForInviteToFreeGame();
    CheckForValuableGift();
    CheckForFriendInviteAccepted();
    CheckForFriendInviteReward();
}

void GamePlayProcessNotifications::NotificationReceived(const std::string& type) {
    if (type == MainMenuProcessNotifications::InviteToFreeGame)
        CheckPushForInviteToFreeGame();
    else if (type == MainMenuProcessNotifications::ValuableGift)
        CheckForValuableGift();
    else if (type == MainMenuProcessNotifications::FriendInviteAccepted)
        CheckForFriendInviteAccepted();
    else if (type == MainMenuProcessNotifications::FriendInviteReward)
        CheckForFriendInviteReward();
}

void GamePlayProcessNotifications::CheckPushForInviteToFreeGame() {
    // Only looked at: the invitation stays queued for the menu.
    const std::optional<NotificationData> data =
        Managers::Instance()->Push()->CheckNotification(MainMenuProcessNotifications::InviteToFreeGame);
    if (!data || !NotificationsPanel)
        return;
    // The panel's buttons can be pressed after this component is destroyed, so the handlers hold a
    // Ref and test it rather than use a bare this.
    Ref<GamePlayProcessNotifications> self = this;
    NotificationsPanel->AddInviteToFreeGameItem(
        *data,
        [self](const NotificationData& record) {
            if (self)
                self->OnClickJoinFreeGame(record);
        },
        [self](const NotificationData& record) {
            if (self)
                self->OnClickDenyFreeGame(record);
        });
}

void GamePlayProcessNotifications::DrainOneButton(const char* type) {
    PushManager& push = *Managers::Instance()->Push();
    // The loop relies on GetNotification removing the record it returns; with a call that only
    // looks, it would not end.
    while (std::optional<NotificationData> data = push.GetNotification(type))
        if (NotificationsPanel) {
            // Both sides start as character pointers, so the string_view makes this compare text
            // instead of addresses. The final branch takes whatever is left, so a new type passed
            // here would need a branch of its own.
            if (std::string_view(type) == MainMenuProcessNotifications::ValuableGift)
                NotificationsPanel->AddValuableGiftReceivedItem(*data, nullptr, true);
            else if (std::string_view(type) == MainMenuProcessNotifications::FriendInviteAccepted)
                NotificationsPanel->AddFriendInviteAcceptedItem(*data, nullptr, true);
            else
                NotificationsPanel->AddFriendInviteRewardItem(*data, nullptr, true);
        }
}

void GamePlayProcessNotifications::CheckForValuableGift() {
    DrainOneButton(MainMenuProcessNotifications::ValuableGift);
}

void GamePlayProcessNotifications::CheckForFriendInviteAccepted() {
    DrainOneButton(MainMenuProcessNotifications::FriendInviteAccepted);
}

void GamePlayProcessNotifications::CheckForFriendInviteReward() {
    DrainOneButton(MainMenuProcessNotifications::FriendInviteReward);
}

void GamePlayProcessNotifications::ProcessGameInvite(const NotificationData& data) {
    QDebug::Log("GamePlayProcessNotifications ProcessInvite");
    if (!Quorvane::Instance)
        return;
    // Marked before the exit, because the menu enters the room at once for an opened invitation
    // and only shows a panel item for another.
    Managers::Instance()->Push()->MarkOpened(data);
    Quorvane::Instance->ExitToMainMenu();
}

void GamePlayProcessNotifications::OnClickJoinFreeGame(const NotificationData& data) {
    ProcessGameInvite(data);
}

void GamePlayProcessNotifications::OnClickDenyFreeGame(const NotificationData&) {
    // Declining takes an invitation off the queue by type, since the check that offered it only
    // looked.
    Managers::Instance()->Push()->GetNotification(MainMenuProcessNotifications::InviteToFreeGame);
}

} // namespace qv
