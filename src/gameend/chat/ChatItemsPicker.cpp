/*
 * Takes a smile or gift picker from loading to sending. Init connects the grid's clicks and starts
 * TryGetProducts, which calls itself again after a delay until the catalogue and the packs are
 * there, then sets up the tabs. A tab change refills the grid, and a click on an item ends in
 * SendChatMessageClick. Show does nothing until the products have arrived.
 */
#include "gameend/chat/ChatItemsPicker.h"

#include "gameend/chat/ChatServices.h"

namespace qv {

using namespace platform;

// These names must match the strings passed to Invoke and CancelInvoke below.
void ChatItemsPicker::DeclareMethods(MethodTable& methods) const {
    TableChatPanel::DeclareMethods(methods);
    methods.Add("TryGetProducts", &ChatItemsPicker::TryGetProducts);
    methods.Add("GoMaximize", &ChatItemsPicker::GoMaximize);
}

void ChatItemsPicker::Init(int currentPlayerPosition, const std::vector<std::shared_ptr<UserItem>>& userList) {
    if (*_tryInitiate)
        return;
    // Set before the loading is done, so a second Init can't start another round while the first
    // still waits.
    _tryInitiate = true;
    if (Scroller)
        Scroller->SetCallback([self = Ref<ChatItemsPicker>(this)](const ChatRowCellData& record) {
            if (self)
                self->SendChatMessageClick(record);
        });
    OnInit(currentPlayerPosition, userList);
    TryGetProducts();
    UpdateOpenButton();
}

void ChatItemsPicker::UpdateUserList(int, const std::vector<std::shared_ptr<UserItem>>&) {
    UpdateOpenButton();
}

void ChatItemsPicker::UpdateOpenButton() {
    chat::SetActive(OpenButtonContainer, Accepts() && !chat::IsSinglePlayer());
}

void ChatItemsPicker::TryGetProducts() {
    // Drops a waiting retry, so that a direct call doesn't leave two chains running.
    CancelInvoke("TryGetProducts");
    const ChatCatalogue* catalogue = chat::Catalogue();
    const bool listed =
        catalogue && (Kind() == ChatPackKind::Smiles ? catalogue->ChatSmiles() : catalogue->VirtualGifts());
    if (!listed || !Packs || !Packs->Loaded(Kind())) {
        Invoke("TryGetProducts", RetryDelay);
        return;
    }
    // Packs that have loaded but hold nothing of this kind end the retries. The picker stays
    // uninitiated, and Show keeps returning early.
    if (!Packs->HasPacks(Kind()))
        return;
    _initiated = true;
    const std::optional<std::vector<ChatTag>> tags =
        catalogue->ChatTags(Kind() == ChatPackKind::Smiles ? ChatTag::Smiles : ChatTag::VirtualGifts);
    if (DlcPackTabs)
        DlcPackTabs->Init(tags.value_or(std::vector<ChatTag>()),
                          [self = Ref<ChatItemsPicker>(this)](const ChatTag* tag) {
                              if (self)
                                  self->TabChanged(tag);
                          });
}

void ChatItemsPicker::OpenAndRefill() {
    if (DlcPackTabs) {
        DlcPackTabs->UpdateFirstTab();
        DlcPackTabs->SelectLastTab();
    }
}

void ChatItemsPicker::Show() {
    if (!*_initiated)
        return;
    if (ChatAnim)
        ChatAnim->Show();
    OpenAndRefill();
}

void ChatItemsPicker::Hide() {
    if (ChatAnim && ChatAnim->IsOpen())
        ChatAnim->HideImmediately();
}

void ChatItemsPicker::HideImmediately() {
    if (ChatAnim)
        ChatAnim->HideImmediately();
}

void ChatItemsPicker::Minimize() {
    // A delayed maximize still waiting would otherwise undo this one.
    CancelInvoke("GoMaximize");
    if (ChatAnim)
        ChatAnim->Minimize();
}

void ChatItemsPicker::Maximize() {
    // Repeated calls restart the delay, so only one GoMaximize stays pending.
    CancelInvoke("GoMaximize");
    Invoke("GoMaximize", MaximizeDelay);
}

void ChatItemsPicker::GoMaximize() {
    if (ChatAnim)
        ChatAnim->Maximize();
}

void ChatItemsPicker::TabChanged(const ChatTag* tag) {
    if (Scroller)
        Scroller->UpdateList(tag);
}

void ChatItemsPicker::SendChatMessageClick() {
    if (!Scroller)
        return;
    // After a refill this is the first item, even if nobody has selected it; an empty grid sends
    // nothing.
    if (const ChatRowCellData* record = Scroller->SelectedData())
        SendChatMessageClick(*record);
}

} // namespace qv
