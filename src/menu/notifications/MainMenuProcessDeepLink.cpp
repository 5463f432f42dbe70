/*
 * Acts on invitation links through two components, one for the menu and one for the table. A link
 * that arrives raises BlockUI and schedules CheckInvite after a delay; the check lowers the block
 * and, if the connection is open, handles the game invitation first and the friend invitation
 * second. Start, an opened connection and, in the menu, a completed sign-in also run the check.
 * The menu enters the invited room, while the table leaves that invitation pending and exits to
 * the menu.
 */
#include "menu/notifications/MainMenuProcessDeepLink.h"

#include "accounts/AuthManager.h"
#include "backend/http/HttpWrapper.h"
#include "backend/links/DeepLinkManager.h"
#include "backend/socket/WsWrapper.h"
#include "core/debug/QDebug.h"
#include "core/managers/Managers.h"
#include "core/popups/PopupController.h"
#include "menu/navigation/MenuAnimator.h"
#include "menu/notifications/MainMenuProcessNotifications.h"
#include "menu/notifications/NotificationHooks.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MethodTable.h"
#include "table/Quorvane.h"

namespace qv {

using namespace platform;

namespace {

bool Connected() {
    return Managers::Instance()->WS()->IsConnectionOpen();
}

bool SignedIn() {
    return Managers::Instance()->Auth()->IsAuthorized();
}

void ShowBlock(const Ref<GameObject>& block, bool shown) {
    if (block)
        block->SetActive(shown);
}

// Invitation links are never written to the log: they let anyone in.
void LogFriendInvite(std::string_view who) {
    QDebug::Log(std::string(who) + " ProcessFriendInvite link processed");
}

} // namespace

void MainMenuProcessDeepLink::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    // This name must match the string CheckInviteInvoke gives to Invoke and CancelInvoke; renaming
    // one alone breaks the delayed check.
    methods.Add("CheckInvite", &MainMenuProcessDeepLink::CheckInvite);
}

// The first check covers a link that was already pending before the events were subscribed to.
void MainMenuProcessDeepLink::Start() {
    CheckInvite();
    Subscribe();
}

void MainMenuProcessDeepLink::OnDestroy() {
    if (Managers::Existing())
        Unsubscribe();
}

void MainMenuProcessDeepLink::Subscribe() {
    Managers& managers = *Managers::Instance();
    managers.Auth()->PassedAuthorization.Subscribe(this, &MainMenuProcessDeepLink::OnUserPassedAuthorization);
    managers.DeepLink()->OnInviteGameReceived.Subscribe(this, &MainMenuProcessDeepLink::CheckInviteInvoke);
    managers.DeepLink()->OnInviteFriendsReceived.Subscribe(this, &MainMenuProcessDeepLink::CheckInviteInvoke);
    managers.WS()->ConnectionOpened.Subscribe(this, &MainMenuProcessDeepLink::OnConnectionOpened);
}

void MainMenuProcessDeepLink::Unsubscribe() {
    Managers& managers = *Managers::Existing();
    managers.Auth()->PassedAuthorization.Unsubscribe(this);
    managers.DeepLink()->OnInviteGameReceived.Unsubscribe(this);
    managers.DeepLink()->OnInviteFriendsReceived.Unsubscribe(this);
    managers.WS()->ConnectionOpened.Unsubscribe(this);
}

// Each link restarts the wait, so a burst leads to one check. With CheckDelay at 1, links at 0 s
// and 0.4 s cancel the first call and run CheckInvite once, at 1.4 s.
void MainMenuProcessDeepLink::CheckInviteInvoke() {
    CancelInvoke("CheckInvite");
    Invoke("CheckInvite", CheckDelay);
    ShowBlock(BlockUI, true);
}

void MainMenuProcessDeepLink::OnConnectionOpened() {
    // Tested before the call because CheckInvite hides BlockUI even when it then returns early,
    // which would lift the block while a delayed check is still waiting.
    if (Connected() && SignedIn())
        CheckInvite();
}

// Sign-in and connection can finish in either order; CheckInvite returns until both hold, so
// whichever comes last gets the links handled.
void MainMenuProcessDeepLink::OnUserPassedAuthorization(const HttpResponseResult&) {
    CheckInvite();
}

void MainMenuProcessDeepLink::CheckInvite() {
    // Hidden before the guards, so that an early return can't leave the screen blocked. The links
    // are not read on that path and wait for a later check.
    ShowBlock(BlockUI, false);
    if (!SignedIn() || !Connected())
        return;
    DeepLinkManager& links = *Managers::Instance()->DeepLink();
    ProcessGameInvite(links.GetInviteGameData());
    ProcessFriendInvite(links.GetInviteFriendData());
}

void MainMenuProcessDeepLink::ProcessGameInvite(const std::optional<InviteGameData>& invite) {
    if (!invite || invite->Error)
        return;
    FreeRoomInvite::Enter(MenuAnimator.Get(), invite->RoomId, invite->Pin);
}

void MainMenuProcessDeepLink::ProcessFriendInvite(const std::optional<InviteFriendsData>& invite) {
    QDebug::Log("MainMenuProcessDeepLink ProcessFriendInvite try");
    if (!invite || invite->Error)
        return;
    LogFriendInvite("MainMenuProcessDeepLink");
    // The reply may arrive after the menu has been left, hence the Ref tested in the callback. The
    // success flag is only logged: the popups close and the friends popup is asked for on tab 0
    // either way.
    Managers::Instance()->Http()->AcceptFriendInvite(
        invite->LinkId, [self = Ref<MainMenuProcessDeepLink>(this)](const HttpResponseResult&, bool success) {
            QDebug::Log(std::string("MainMenuProcessDeepLink ProcessFriendInvite success: ") +
                        (success ? "True" : "False"));
            if (!self)
                return;
            if (PopupController::Instance)
                PopupController::Instance->HideImmediatelyAllPopups();
            if (NotificationHooks::Current().OpenFriends)
                NotificationHooks::Current().OpenFriends(0);
        });
}

void GamePlayProcessDeepLink::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    methods.Add("CheckInvite", &GamePlayProcessDeepLink::CheckInvite);
}

void GamePlayProcessDeepLink::Start() {
    CheckInvite();
    Subscribe();
}

void GamePlayProcessDeepLink::OnDestroy() {
    if (Managers::Existing())
        Unsubscribe();
}

void GamePlayProcessDeepLink::Subscribe() {
    Managers& managers = *Managers::Instance();
    managers.DeepLink()->OnInviteGameReceived.Subscribe(this, &GamePlayProcessDeepLink::CheckInviteInvoke);
    managers.DeepLink()->OnInviteFriendsReceived.Subscribe(this, &GamePlayProcessDeepLink::CheckInviteInvoke);
    managers.WS()->ConnectionOpened.Subscribe(this, &GamePlayProcessDeepLink::OnConnectionOpened);
}

void GamePlayProcessDeepLink::Unsubscribe() {
    Managers& managers = *Managers::Existing();
    managers.DeepLink()->OnInviteGameReceived.Unsubscribe(this);
    managers.DeepLink()->OnInviteFriendsReceived.Unsubscribe(this);
    managers.WS()->ConnectionOpened.Unsubscribe(this);
}

void GamePlayProcessDeepLink::CheckInviteInvoke() {
    // With no name given, this cancels every delayed call of the component; CheckInvite is the
    // only one it schedules.
    CancelInvoke();
    Invoke("CheckInvite", CheckDelay);
    ShowBlock(BlockUI, true);
}

void GamePlayProcessDeepLink::OnConnectionOpened() {
    if (Connected() && SignedIn())
        CheckInvite();
}

void GamePlayProcessDeepLink::CheckInvite() {
    ShowBlock(BlockUI, false);
    if (!Connected())
        return;
    // Asking to leave the table does not end this method: a friend invitation pending at the same
    // time is still fetched and accepted.
    ProcessGameInvite();
    ProcessFriendInvite();
}

void GamePlayProcessDeepLink::ProcessGameInvite() {
    // Left pending: the menu takes it once it has loaded.
    if (!Managers::Instance()->DeepLink()->HasInviteGameData())
        return;
    QDebug::Log("GamePlayProcessDeepLink ProcessInvite");
    if (Quorvane::Instance)
        Quorvane::Instance->ExitToMainMenu();
}

void GamePlayProcessDeepLink::ProcessFriendInvite() {
    QDebug::Log("GamePlayProcessDeepLink ProcessFriendInvite try");
    const std::optional<InviteFriendsData> invite = Managers::Instance()->DeepLink()->GetInviteFriendData();
    if (!invite || invite->Error)
        return;
    LogFriendInvite("GamePlayProcessDeepLink");
    // The callback captures nothing and only writes to the log, so it needs no test that the
    // component still exists when the reply comes.
    Managers::Instance()->Http()->AcceptFriendInvite(invite->LinkId, [](const HttpResponseResult&, bool success) {
        QDebug::Log(std::string("GamePlayProcessDeepLink ProcessFriendInvite success: ") +
                    (success ? "True" : "False"));
    });
}

} // namespace qv
