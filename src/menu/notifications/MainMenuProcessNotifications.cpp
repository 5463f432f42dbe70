/*
 * Empties the notification queue type by type in the menu: a record already opened runs its action
 * at once, another becomes a panel item. Checks are triggered at start, by the socket opening and
 * by an arriving notification. A game invitation ends in FreeRoomInvite::Enter, whether it was
 * opened or joined from its item; the other three types, once opened, lead to the friends popup.
 */
#include "menu/notifications/MainMenuProcessNotifications.h"

#include "accounts/services/PushManager.h"
#include "backend/socket/WsWrapper.h"
#include "core/debug/QDebug.h"
#include "core/managers/Managers.h"
#include "core/popups/PopupController.h"
#include "menu/navigation/MenuAnimator.h"
#include "menu/notifications/NotificationHooks.h"
#include "menu/notifications/NotificationsPanel.h"

namespace qv {

using namespace platform;

// If room "12" is shown and the invitation is for "15", the first is left, the second set and the
// waiting screen shown; an invitation for "12" itself only closes the popups. The leave must come
// before SetRoomId, since it acts on the room shown at that moment.
void FreeRoomInvite::Enter(qv::MenuAnimator* animator, const std::string& roomId, const std::string& passCode) {
    if (PopupController::Instance)
        PopupController::Instance->HideImmediatelyAllPopups();
    // A hook may be left empty, and calling an empty std::function throws std::bad_function_call,
    // so each is tested first.
    NotificationHooks& hooks = NotificationHooks::Current();
    const std::string current = hooks.WaitingRoomId ? hooks.WaitingRoomId() : std::string();
    if (!current.empty()) {
        if (current == roomId)
            return;
        if (hooks.LeaveRoomSilent)
            hooks.LeaveRoomSilent();
    }
    // An invitation brings only the room id and the pass code, so the room name goes in empty and
    // the bet as 0.
    if (hooks.SetRoomId)
        hooks.SetRoomId("", passCode, 0, roomId);
    if (animator)
        animator->ShowRoomsWaitingImmediately();
}

void MainMenuProcessNotifications::OnEnable() {
    Managers& managers = *Managers::Instance();
    managers.WS()->ConnectionOpened.Subscribe(this, &MainMenuProcessNotifications::CheckAllNotifs);
    managers.Push()->OnNotificationReceived.Subscribe(this, &MainMenuProcessNotifications::NotificationReceived);
}

void MainMenuProcessNotifications::Start() {
    if (Managers::Instance()->WS()->IsConnectionOpen())
        CheckAllNotifs();
}

// Undoes the subscriptions made in OnEnable, so that no event reaches a destroyed component;
// skipped when the managers are already gone.
void MainMenuProcessNotifications::OnDestroy() {
    if (Managers* managers = Managers::Existing()) {
        managers->WS()->ConnectionOpened.Unsubscribe(this);
        managers->Push()->OnNotificationReceived.Unsubscribe(this);
    }
}

void MainMenuProcessNotifications::CheckAllNotifs() {
    CheckPushForInviteToFreeGame();
    CheckForValuableGift();
    CheckForFriendInviteAccepted();
    CheckForFriendInviteReward();
}

void MainMenuProcessNotifications::NotificationReceived(const std::string& type) {
    if (type == InviteToFreeGame)
        CheckPushForInviteToFreeGame();
    else if (type == ValuableGift)
        CheckForValuableGift();
    else if (type == FriendInviteAccepted)
        CheckForFriendInviteAccepted();
    else if (type == FriendInviteReward)
        CheckForFriendInviteReward();
}

// The callable runs inside the loop, before Drain returns, so callers may capture by reference.
// The loop depends on GetNotification removing what it returns.
template <class Each>
void MainMenuProcessNotifications::Drain(const char* type, Each each) {
    PushManager& push = *Managers::Instance()->Push();
    while (std::optional<NotificationData> data = push.GetNotification(type))
        each(*data);
}

void MainMenuProcessNotifications::CheckPushForInviteToFreeGame() {
    Ref<MainMenuProcessNotifications> self = this;
    Drain(InviteToFreeGame, [&](const NotificationData& data) {
        if (data.NotificationOpened)
            ProcessGameInvite(data);
        else if (NotificationsPanel)
            NotificationsPanel->AddInviteToFreeGameItem(
                data,
                [self](const NotificationData& record) {
                    // The panel can call this handler after the method has returned, so it holds
                    // its own copy of the Ref instead of a reference to the local, and does
                    // nothing once the component is gone.
                    if (self)
                        self->OnClickJoinFreeGame(record);
                },
                nullptr);
    });
}

void MainMenuProcessNotifications::CheckForValuableGift() {
    Drain(ValuableGift, [&](const NotificationData& data) {
        if (data.NotificationOpened)
            ProcessValuableGift(data);
        else if (NotificationsPanel)
            NotificationsPanel->AddValuableGiftReceivedItem(data, nullptr, false);
    });
}

void MainMenuProcessNotifications::CheckForFriendInviteAccepted() {
    Drain(FriendInviteAccepted, [&](const NotificationData& data) {
        if (data.NotificationOpened)
            ProcessFriendInviteAccepted(data);
        else if (NotificationsPanel)
            NotificationsPanel->AddFriendInviteAcceptedItem(data, nullptr, false);
    });
}

void MainMenuProcessNotifications::CheckForFriendInviteReward() {
    Drain(FriendInviteReward, [&](const NotificationData& data) {
        if (data.NotificationOpened)
            ProcessFriendInviteReward(data);
        else if (NotificationsPanel)
            NotificationsPanel->AddFriendInviteRewardItem(data, nullptr, false);
    });
}

void MainMenuProcessNotifications::ProcessGameInvite(const NotificationData& data) {
    QDebug::Log("MainMenuProcessNotifications ProcessGameInvite");
    FreeRoomInvite::Enter(MenuAnimator.Get(), data.RoomId.value_or(""), data.PassCode.value_or(""));
}

// Popups are closed before the hook runs, because closing them afterwards would take the friends
// popup away as well.
void MainMenuProcessNotifications::OpenFriends(int tab) {
    if (PopupController::Instance)
        PopupController::Instance->HideImmediatelyAllPopups();
    if (NotificationHooks::Current().OpenFriends)
        NotificationHooks::Current().OpenFriends(tab);
}

void MainMenuProcessNotifications::ProcessValuableGift(const NotificationData&) {
    OpenFriends(0);
}

void MainMenuProcessNotifications::ProcessFriendInviteAccepted(const NotificationData&) {
    OpenFriends(0);
}

// Tab 1 is the invitations; the gift and the accepted invite use tab 0, the list.
void MainMenuProcessNotifications::ProcessFriendInviteReward(const NotificationData&) {
    OpenFriends(1);
}

void MainMenuProcessNotifications::OnClickJoinFreeGame(const NotificationData& data) {
    ProcessGameInvite(data);
}

void MainMenuProcessNotifications::TestPopups() {
    if (PopupController::Instance)
        PopupController::Instance->HideImmediatelyAllPopups();
    if (MenuAnimator)
        MenuAnimator->ShowRoomsWaitingImmediately();
}

} // namespace qv
