/*
 * Finds popups by type, shows and hides them, and keeps the blackout and the lock on the table in
 * step with them. Popups report back through `PopupShowed` and `PopupClosed`, which count the open
 * ones. The two calls must come in pairs for each popup, or the blackout and lock would stay on or
 * go too early.
 */
#include "core/popups/PopupController.h"

#include "core/services/TableOverlays.h"
#include "platform/scene/GameObject.h"

namespace qv {

using namespace platform;

void PopupController::Awake() {
    // The first controller stays; the object of a later one is destroyed.
    if (Instance)
        GetGameObject().Destroy();
    else
        Instance = this;
}

bool PopupController::OpenedElsewhere(PopupType type) const {
    // Only a shop that has no popup in this scene is passed to the table's own store. True tells
    // the caller that the request has been dealt with.
    if (type != PopupType::Shop || GetPopup(type) || !TableOverlays::Instance)
        return false;
    TableOverlays::Instance->HideImmediatelyChats();
    TableOverlays::Instance->ShowStore();
    return true;
}

void PopupController::ShowPopup(PopupType type, const PopupArgsPtr& args) {
    if (OpenedElsewhere(type))
        return;
    if (Popup* popup = BringForward(type))
        popup->Show(args);
}

void PopupController::ShowPopup(PopupType type, const PopupArgsPtr& args, const RectTransform& sourceRect) {
    if (OpenedElsewhere(type))
        return;
    if (Popup* popup = BringForward(type))
        popup->Show(args, sourceRect);
}

void PopupController::ShowImmediatelyPopup(PopupType type, const PopupArgsPtr& args) {
    if (OpenedElsewhere(type))
        return;
    if (Popup* popup = BringForward(type))
        popup->ShowImmediately(args);
}

void PopupController::UpdatePopup(PopupType type, const PopupArgsPtr& args) {
    // Reaches closed popups too, unlike the hide calls below.
    if (Popup* popup = GetPopup(type))
        popup->UpdatePopup(args);
}

void PopupController::HidePopup(PopupType type) {
    if (Popup* popup = GetPopup(type); popup && popup->IsOpen())
        popup->Hide();
}

void PopupController::HideImmediatelyPopup(PopupType type) {
    // `Popup::HideImmediately` raises `OnHide` even when closed, so the check spares listeners a
    // false event.
    if (Popup* popup = GetPopup(type); popup && popup->IsOpen())
        popup->HideImmediately();
}

void PopupController::HideImmediatelyAllPopups() {
    for (Popup* popup : popups)
        if (popup && popup->IsOpen())
            popup->HideImmediately();
}

Popup* PopupController::GetPopup(PopupType type) const {
    // If two popups share a type, only the first in the list is ever found.
    for (Popup* popup : popups)
        if (popup && popup->Type() == type)
            return popup;
    return nullptr;
}

void PopupController::PopupShowed(const Popup& popup) {
    // Only the first open popup chooses the blackout. If one of type 1 opens and then one of type
    // 2, the first blackout simply stays.
    if (BlackoutAnimator* blackout = BlackoutOf(popup.BlackoutType); blackout && _popupCounter == 0) {
        activeBackAnimator = popup.BlackoutType;
        blackout->Show();
    }
    ++_popupCounter;
    if (!popup.IsStopGame)
        return;
    // `IsStopGame` must not change while the popup is open, because closing reads it again to undo
    // this count.
    ++_stopsGameCounter;
    if (locker3D)
        locker3D->SetEnabled(true);
}

void PopupController::PopupClosed(const Popup& popup) {
    --_popupCounter;
    // Uses the remembered type, since the last popup to close may not be the one that brought up
    // the blackout.
    if (BlackoutAnimator* blackout = BlackoutOf(activeBackAnimator); blackout && _popupCounter == 0)
        blackout->Hide();
    if (!popup.IsStopGame)
        return;
    --_stopsGameCounter;
    // With two stopping popups open, closing one takes the count from 2 to 1 and the table stays
    // locked.
    if (locker3D && _stopsGameCounter == 0)
        locker3D->SetEnabled(false);
}

Popup* PopupController::BringForward(PopupType type) const {
    Popup* popup = GetPopup(type);
    if (!popup)
        return nullptr;
    // Chats are hidden and the popup is moved even if its `Show` then refuses because it is
    // already open.
    if (TableOverlays::Instance)
        TableOverlays::Instance->HideImmediatelyChats();
    popup->GetGameObject().SetAsLastSibling();
    return popup;
}

BlackoutAnimator* PopupController::BlackoutOf(int blackoutType) const {
    return blackoutType == 1 ? black1Animator.Get() : blackoutType == 2 ? black2Animator.Get() : nullptr;
}

} // namespace qv
