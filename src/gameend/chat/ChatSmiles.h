#pragma once

#include "core/feedback/ButtonCooldown.h"
#include "gameend/chat/ChatItemsPicker.h"

namespace qv {

// The smile picker: a click sends the smile to all players at once.
class ChatSmiles : public ChatItemsPicker {
public:
    platform::Ref<qv::ButtonCooldown> ButtonCooldown;

    void SendChatMessageClick(const ChatRowCellData& record) override;
    using ChatItemsPicker::SendChatMessageClick;

protected:
    ChatPackKind Kind() const override { return ChatPackKind::Smiles; }
    bool Accepts() const override;
};

} // namespace qv
