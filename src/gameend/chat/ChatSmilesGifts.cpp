/*
 * Holds what differs between the smile and gift pickers on top of their shared base. A smile click
 * sends the message at once and closes the picker. A gift click only passes the product to
 * ChatUserGift, which also keeps the receiver and the player list. Both ignore clicks until the
 * base has set _initiated.
 */
#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "gameend/chat/ChatGifts.h"
#include "gameend/chat/ChatServices.h"
#include "gameend/chat/ChatSmiles.h"
#include "table/Quorvane.h"

#include <algorithm>

namespace qv {

bool ChatSmiles::Accepts() const {
    return chat::IsGameChatAllowed();
}

void ChatSmiles::SendChatMessageClick(const ChatRowCellData& record) {
    if (!*_initiated)
        return;
    if (ButtonCooldown)
        ButtonCooldown->Run();
    // Copied so that the later calls don't depend on the record staying in the grid.
    const std::string codename = record.ProductDescription.Codename;
    Managers::Instance()->Preferences()->AddLastChatSmile(codename);
    // Position 0 addresses all players.
    if (Quorvane::Instance)
        Quorvane::Instance->SendChatMessage(codename, 0);
    Hide();
}

bool ChatGifts::Accepts() const {
    return chat::IsVirtualGiftsAllowed();
}

void ChatGifts::OnInit(int position, const std::vector<std::shared_ptr<UserItem>>& players) {
    if (ChatUserGift)
        ChatUserGift->Init(position, players);
}

void ChatGifts::UpdateUserList(int currentPlayerPosition, const std::vector<std::shared_ptr<UserItem>>& userList) {
    // The gift dialog holds the receivers, so changes of players go to it and not to the picker's
    // grid.
    if (ChatUserGift)
        ChatUserGift->UpdateUserList(currentPlayerPosition, userList);
    UpdateOpenButton();
}

void ChatGifts::Show(const std::string& userId) {
    if (!*_initiated)
        return;
    if (ChatAnim)
        ChatAnim->Show();
    const std::shared_ptr<UserItem> player = Quorvane::Instance ? Quorvane::Instance->FindPlayerItem(userId) : nullptr;
    // An unknown user leaves the dialog's receiver as it was, and the picker still opens.
    if (player && ChatUserGift)
        ChatUserGift->SetReceiver(player->Position);
    OpenAndRefill();
}

void ChatGifts::SendChatMessageClick(const ChatRowCellData& record) {
    if (!*_initiated)
        return;
    // Copied first: opening the dialog may refill the grid that holds the record.
    const ProductDescription product = record.ProductDescription;
    if (ChatUserGift)
        ChatUserGift->Show(product);
    // The picker closes without recording or sending anything; the dialog has its own copy of the
    // product to go on with.
    if (ChatAnim)
        ChatAnim->HideImmediately();
}

std::string ChatGifts::GetNameText(const std::string& codename) const {
    if (!*_initiated)
        return {};
    const ChatCatalogue* catalogue = chat::Catalogue();
    const auto* gifts = catalogue ? catalogue->VirtualGifts() : nullptr;
    if (!gifts)
        return {};
    // A codename missing from the catalogue gives an empty name.
    const auto found = std::find_if(gifts->begin(), gifts->end(),
                                    [&](const ProductDescription& gift) { return gift.Codename == codename; });
    return found == gifts->end() ? std::string() : ChatCatalogue::GetVirtualGiftsNameLocalized(*found);
}

} // namespace qv
