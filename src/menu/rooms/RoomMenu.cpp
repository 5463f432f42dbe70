/*
 * Guards the two free-room buttons: each asks CanPlayOnline first and moves to its screen when
 * nothing is missing. Otherwise a popup names the obstacle and the menu stays put.
 */
#include "menu/rooms/RoomMenu.h"

#include "accounts/AuthManager.h"
#include "core/managers/Managers.h"
#include "core/popups/PopupController.h"
#include "core/preferences/UserPreferenceManager.h"
#include "menu/navigation/MenuAnimator.h"
#include "platform/scene/MethodTable.h"

namespace qv {

using namespace platform;

void RoomMenu::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    methods.Add("CreateRoom", &RoomMenu::CreateRoom);
    methods.Add("JoinRoom", &RoomMenu::JoinRoom);
}

bool RoomMenu::CanPlayOnline() {
    Managers& managers = *Managers::Instance();
    PopupType missing = PopupType::None;
    // The session is tested first, so a user who lacks both a session and authorization sees one
    // popup, NoSession.
    if (!managers.Preferences()->HasSession())
        missing = PopupType::NoSession;
    else if (!managers.Auth()->IsAuthorized())
        missing = PopupType::NoConnection;
    if (missing == PopupType::None)
        return true;
    if (PopupController::Instance)
        PopupController::Instance->ShowPopup(missing);
    return false;
}

void RoomMenu::CreateRoom() {
    // The check stands on the left of &&, so its popup appears even when no animator is set.
    if (CanPlayOnline() && MenuAnimator)
        MenuAnimator->SelectGameToRoomCreate();
}

void RoomMenu::JoinRoom() {
    if (CanPlayOnline() && MenuAnimator)
        MenuAnimator->SelectGameToRoomList();
}

} // namespace qv
