/*
 * Lays a gift history out in rows taken from a growing pool. SetData fills rows from the top in
 * message order, cloning the template when the pool runs out, hides the surplus and starts a
 * delayed scroll to the end.
 */
#include "social/friends/chat/ChatWithFriendList.h"

#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"

namespace qv {

using namespace platform;

void ChatWithFriendList::SetData(const PrivateChatMessages& messages, const Relationship& rel) {
    _relationship = rel;
    _index = 0;
    // A message goes to the left whenever its speaker is not the user.
    const std::string ownId = Managers::Instance()->Preferences()->GetUserRating().Id;
    for (const PrivateChatMessage& message : messages.Messages)
        SetMessageData(message.SpeakerId != ownId, message);
    // With 5 pooled rows and 3 messages, the rows at 3 and 4 are hidden.
    for (std::size_t i = _index; i < _items->size(); ++i)
        if ((*_items)[i])
            (*_items)[i]->Hide();
    ScrollToTheEnd();
}

void ChatWithFriendList::SetMessageData(bool isLeft, const PrivateChatMessage& message) {
    if (!MessageTemplate || !_relationship)
        return;
    if (_index >= _items->size()) {
        GameObject& copy = MessageTemplate->GetGameObject().Clone(ListRoot ? &ListRoot->GetGameObject() : nullptr);
        copy.GetTransform().SetLocalScale({1, 1, 1});
        _items->push_back(copy.GetComponent<ChatWithFriendListItem>());
    }
    // The index advances even when the slot's row is gone, so that message is skipped and the next
    // one takes the next slot.
    ChatWithFriendListItem* row = (*_items)[_index++].Get();
    if (!row)
        return;
    row->GetGameObject().SetActive(true);
    row->SetData(isLeft, message, *_relationship);
}

void ChatWithFriendList::ScrollToTheEnd() {
    StartRoutine(ScrollToTheEndEnum());
}

Routine ChatWithFriendList::ScrollToTheEndEnum() {
    // The position is set after two ends of frame, so SetData returns before the list has
    // scrolled; 0 is the end.
    co_await WaitForEndOfFrame();
    co_await WaitForEndOfFrame();
    if (ScrollRect)
        ScrollRect->SetVerticalNormalizedPosition(0);
}

void ChatWithFriendList::HideListItems() {
    for (const auto& item : *_items)
        if (item)
            item->Hide();
}

} // namespace qv
