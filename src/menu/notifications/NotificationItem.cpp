/*
 * Runs the life of a notification item: a Set call stores the handlers, Show fills in the sender
 * and plays the opening animation, and a button press or the Kill scheduled after TTL plays the
 * hiding one. One flag lets each showing take a single press.
 */
#include "menu/notifications/NotificationItem.h"

#include "core/images/ImagesLoaderManager.h"
#include "core/images/SpriteNormalizer.h"
#include "menu/notifications/NotificationItemAnimation.h"
#include "platform/scene/MethodTable.h"
#include "platform/ui/Text.h"

namespace qv {

using namespace platform;

void NotificationItem::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    // Show schedules this by name, so the two strings must stay equal.
    methods.Add("Kill", &NotificationItem::Kill);
}

void NotificationItem::Show(const NotificationData& data) {
    _data = data;
    // Cleared so that an item shown again accepts a press.
    _buttonPushed = false;
    UpdateData();
    if (NotificationAnimation)
        NotificationAnimation->PlayShow();
    Invoke("Kill", TTL);
}

void NotificationItem::UpdateData() {
    if (UsernameText) {
        // A sender's name is shown as typed, never as markup.
        UsernameText->RichText = false;
        UsernameText->SetText(_data.SenderUsername.value_or(""));
    }
    if (Avatar)
        if (ImagesLoaderManager* loader = ImagesLoaderManager::Instance())
            loader->LoadImg(_data.SenderAvatar.value_or(""), Avatar.Get());
}

void InviteToGameNotificationItem::Set(const NotificationData& data, Handler join, Handler decline) {
    _join = std::move(join);
    _decline = std::move(decline);
    Show(data);
}

void InviteToGameNotificationItem::OnClickAccept() {
    if (_buttonPushed)
        return;
    // Set before the handler runs, so a second press on either button, even one made during the
    // handler, does nothing.
    _buttonPushed = true;
    if (_join)
        _join(_data);
    Kill();
}

void InviteToGameNotificationItem::OnClickDecline() {
    if (_buttonPushed)
        return;
    _buttonPushed = true;
    if (_decline)
        _decline(_data);
    Kill();
}

void InviteToGameNotificationItem::Kill() {
    // After a press the call scheduled for TTL is still pending; cancelling it keeps the item from
    // being hidden a second time.
    CancelInvoke("Kill");
    if (NotificationAnimation)
        NotificationAnimation->PlayHide();
}

void ValuableGiftReceivedNotificationItem::Set(const NotificationData& data, Handler handler) {
    _handler = std::move(handler);
    Show(data);
}

// The last handler is accepted but not kept, since this item has a single action to run.
void ValuableGiftReceivedNotificationItem::Set(const NotificationData& data, Handler handler, Handler) {
    Set(data, std::move(handler));
}

void ValuableGiftReceivedNotificationItem::OnClickAccept() {
    if (_buttonPushed)
        return;
    _buttonPushed = true;
    if (_handler)
        _handler(_data);
    if (NotificationAnimation)
        NotificationAnimation->PlayHide();
}

void ValuableGiftReceivedNotificationItem::Kill() {
    if (NotificationAnimation)
        NotificationAnimation->PlayHide();
}

} // namespace qv
