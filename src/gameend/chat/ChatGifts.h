#pragma once

#include "gameend/chat/ChatItemsPicker.h"
#include "gameend/chat/ChatUserGift.h"

namespace qv {

// The gift picker: a click opens the send-gift dialog for the gift.
class ChatGifts : public ChatItemsPicker {
public:
    platform::Ref<qv::ChatUserGift> ChatUserGift;

    void UpdateUserList(int currentPlayerPosition, const std::vector<std::shared_ptr<UserItem>>& userList) override;
    // Presets the dialog's receiver; a user id that no player at the table has presets nobody.
    void Show(const std::string& userId) override;
    using ChatItemsPicker::Show;
    void SendChatMessageClick(const ChatRowCellData& record) override;
    using ChatItemsPicker::SendChatMessageClick;
    std::string GetNameText(const std::string& codename) const override;

protected:
    ChatPackKind Kind() const override { return ChatPackKind::Gifts; }
    bool Accepts() const override;
    void OnInit(int position, const std::vector<std::shared_ptr<UserItem>>& players) override;
};

} // namespace qv
