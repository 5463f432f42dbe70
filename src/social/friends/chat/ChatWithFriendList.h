/*
 * Declares a history list that reuses its rows from one friend to the next, with an index
 * separating rows in use from spare ones.
 */
#pragma once

#include "backend/records/PrivateChatMessages.h"
#include "platform/time/Routine.h"
#include "platform/ui/controls/ScrollView.h"
#include "social/friends/chat/ChatWithFriendListItem.h"

#include <vector>

namespace qv {

// The valuable-gift history with one friend, oldest at the top; rows are pooled and never destroyed.
class ChatWithFriendList : public platform::Component {
public:
    platform::Ref<platform::RectTransform> ListRoot;
    platform::Ref<ChatWithFriendListItem> MessageTemplate;
    platform::Ref<platform::ScrollView> ScrollRect;

    void SetData(const PrivateChatMessages& messages, const Relationship& rel);
    // Takes the next row after those already used; does nothing until SetData has stored a
    // relationship.
    void SetMessageData(bool isLeft, const PrivateChatMessage& message);
    void ScrollToTheEnd();
    void HideListItems();

    const std::vector<platform::Ref<ChatWithFriendListItem>>& Items() const { return *_items; }

private:
    platform::Routine ScrollToTheEndEnum();

    platform::Transient<std::vector<platform::Ref<ChatWithFriendListItem>>> _items;
    // The next row to fill, equal to the number used since SetData last reset it to 0.
    std::size_t _index = 0;
    std::optional<Relationship> _relationship;
};

} // namespace qv
