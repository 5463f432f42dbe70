/*
 * Puts one gift message on the left or right side of a row and handles claiming its gift. SetData
 * stores the message and relationship and shows one side; Fill then passes them to that side and
 * takes over its height. Obtain asks the back end for the gift, updates the shared friend data,
 * and refills the row if it still shows the same gift.
 */
#include "social/friends/chat/ChatWithFriendListItem.h"

#include "backend/http/HttpWrapper.h"
#include "core/managers/Managers.h"
#include "social/FriendsManager.h"
#include "social/profile/UserProfileMenu.h"

namespace qv {

using namespace platform;

void ChatWithFriendListItem::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    methods.Add("Obtain", &ChatWithFriendListItem::Obtain);
}

void ChatWithFriendListItem::SetData(bool isLeft, const PrivateChatMessage& message, const Relationship& rel) {
    // Set before Fill, which picks the side to draw by this flag.
    _isLeft = isLeft;
    _message = message;
    _relationship = rel;
    GetGameObject().SetActive(true);
    if (ContentLeft)
        ContentLeft->GetGameObject().SetActive(isLeft);
    if (ContentRight)
        ContentRight->GetGameObject().SetActive(!isLeft);
    Fill();
}

void ChatWithFriendListItem::Fill() {
    ChatWithFriendListItemContent* content = Shown();
    if (!content || !_message || !_relationship)
        return;
    // The content must be filled first, because filling it decides the height read below.
    content->SetData(*_message, *_relationship);
    // The row is as high as its shown side.
    if (RectTransform* rect = GetRectTransform())
        rect->SizeDelta.y = content->Height();
}

void ChatWithFriendListItem::Obtain() {
    if (!_message || !_relationship)
        return;
    const Ref<ChatWithFriendListItem> self(this);
    const std::string giftId = _message->ValuableGiftId;
    // The relationship is copied into the callback, since the pooled row may show another message
    // by the time the answer comes.
    Managers::Instance()->Http()->ValuableGiftObtain(
        giftId, [self, giftId, rel = *_relationship](const HttpResponseResult&,
                                                     const std::optional<ValuableGift>& gift) mutable {
            if (!gift)
                return;
            // The friend's counter drops in the cache also when this row is gone.
            if (FriendsManager* friends = Managers::Instance()->GetFriendsManager())
                friends->ObtainValualbeGift(rel);
            // The open profile is updated whether or not this row still exists.
            if (UserProfileMenu::Instance)
                UserProfileMenu::Instance->UpdateProfile();
            // A reused row with a different gift id must not receive this gift.
            if (!self || !self->_message || self->_message->ValuableGiftId != giftId)
                return;
            // The stored message takes the new gift, so refilling redraws the date line, button
            // and height from its status.
            self->_message->ValuableGift = *gift;
            self->Fill();
        });
}

void ChatWithFriendListItem::Hide() {
    GetGameObject().SetActive(false);
}

} // namespace qv
