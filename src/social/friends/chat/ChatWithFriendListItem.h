#pragma once

#include "social/friends/chat/ChatWithFriendListItemContent.h"

#include <optional>

namespace qv {

// One message of the valuable-gift history: the friend's on the left, the user's on the right.
class ChatWithFriendListItem : public platform::Component {
public:
    platform::Ref<ChatWithFriendListItemContent> ContentLeft, ContentRight;

    void SetData(bool isLeft, const PrivateChatMessage& message, const Relationship& rel);
    // The obtain button of the shown side.
    void Obtain();
    void Hide();

    bool IsLeft() const { return _isLeft; }
    const std::optional<PrivateChatMessage>& Message() const { return _message; }
    ChatWithFriendListItemContent* Shown() const { return (_isLeft ? ContentLeft : ContentRight).Get(); }

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;

private:
    void Fill();

    bool _isLeft = false;
    std::optional<PrivateChatMessage> _message;
    std::optional<Relationship> _relationship;
};

} // namespace qv
