/*
 * Runs the phrase picker from loading the catalogue to sending the chosen phrase. Init starts
 * TryGetProducts, which repeats until the phrases are there and then sets _initiated; showing,
 * sending and name lookup do nothing useful before that. Tabs choose what PhrasesList shows, the
 * list holds the chosen phrase, Destinations holds the receiver, and ChatAnim moves the panel.
 */
#include "gameend/chat/ChatPhrases.h"

#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "gameend/chat/ChatServices.h"
#include "table/Quorvane.h"

#include <algorithm>

namespace qv {

using namespace platform;

void ChatPhrases::DeclareMethods(MethodTable& methods) const {
    TableChatPanel::DeclareMethods(methods);
    // Invoke and CancelInvoke find these methods by name, so the strings here must match the ones
    // used in those calls.
    methods.Add("TryGetProducts", &ChatPhrases::TryGetProducts);
    methods.Add("GoMaximize", &ChatPhrases::GoMaximize);
}

void ChatPhrases::Init(int currentPlayerPosition, const std::vector<std::shared_ptr<UserItem>>& userList) {
    // Only the first call has an effect; later changes of players come in through UpdateUserList.
    if (*_tryInitiate)
        return;
    _tryInitiate = true;
    if (Destinations)
        Destinations->Init(currentPlayerPosition, userList, true, ChatDestinations::Phrases);
    UpdateOpenButton();
    TryGetProducts();
}

void ChatPhrases::UpdateUserList(int currentPlayerPosition, const std::vector<std::shared_ptr<UserItem>>& userList) {
    if (Destinations)
        Destinations->Init(currentPlayerPosition, userList, true, ChatDestinations::Phrases);
    UpdateOpenButton();
}

void ChatPhrases::UpdateOpenButton() {
    chat::SetActive(OpenButtonContainer, chat::IsGameChatAllowed() && !chat::IsSinglePlayer());
}

void ChatPhrases::TryGetProducts() {
    // A direct call replaces a waiting retry, so two chains of retries don't run side by side.
    CancelInvoke("TryGetProducts");
    const ChatCatalogue* catalogue = chat::Catalogue();
    if (!catalogue || !catalogue->ChatPhrases()) {
        Invoke("TryGetProducts", RetryDelay);
        return;
    }
    const std::optional<std::vector<ChatTag>> tags = catalogue->ChatTags(ChatTag::Phrases);
    if (!tags || tags->empty())
        return;
    _initiated = true;
    // The rows are built before the tabs, because a tab change only refills rows that exist.
    if (PhrasesList)
        PhrasesList->Init();
    if (DlcPackTabs)
        DlcPackTabs->Init(*tags, [self = Ref<ChatPhrases>(this)](const ChatTag* tag) {
            if (self)
                self->TabChanged(tag);
        });
}

void ChatPhrases::Show() {
    if (!*_initiated)
        return;
    if (ChatAnim)
        ChatAnim->Show();
    if (DlcPackTabs) {
        DlcPackTabs->UpdateFirstTab();
        DlcPackTabs->SelectLastTab();
    }
}

void ChatPhrases::Show(const std::string& userId) {
    if (!*_initiated)
        return;
    const std::shared_ptr<UserItem> player = Quorvane::Instance ? Quorvane::Instance->FindPlayerItem(userId) : nullptr;
    // The receiver is set before the panel opens; for an unknown user the earlier choice stays.
    if (player && Destinations)
        Destinations->SetReceiver(player->Position);
    Show();
}

void ChatPhrases::Hide() {
    if (ChatAnim && ChatAnim->IsOpen())
        ChatAnim->HideImmediately();
}

void ChatPhrases::HideImmediately() {
    if (ChatAnim)
        ChatAnim->HideImmediately();
}

void ChatPhrases::Minimize() {
    CancelInvoke("GoMaximize");
    if (ChatAnim)
        ChatAnim->Minimize();
}

void ChatPhrases::Maximize() {
    CancelInvoke("GoMaximize");
    // A repeated call starts the 0.75 s wait again, and Minimize cancels it. If the panel was
    // closed meanwhile, ChatAnim->Maximize ignores the late call.
    Invoke("GoMaximize", MaximizeDelay);
}

void ChatPhrases::GoMaximize() {
    if (ChatAnim)
        ChatAnim->Maximize();
}

void ChatPhrases::TabChanged(const ChatTag* tag) {
    if (!PhrasesList)
        return;
    // A null tag stands for the tab of recently sent phrases.
    if (tag)
        PhrasesList->UpdatePhrases(*tag);
    else
        PhrasesList->UpdateLastPhrases();
}

void ChatPhrases::SendChatMessageClick() {
    if (!*_initiated || !PhrasesList)
        return;
    const ProductDescription* product = PhrasesList->GetCurrentProductDescription();
    if (!product)
        return;
    // Copied because product points into a list row, whose contents change when the list is
    // refilled.
    const std::string codename = product->Codename;
    Managers::Instance()->Preferences()->AddLastChatPhrase(codename);
    if (ButtonCooldown)
        ButtonCooldown->Run();
    // Position 0 addresses all players and is used when there is no receiver strip.
    if (Quorvane::Instance)
        Quorvane::Instance->SendChatMessage(codename, Destinations ? Destinations->GetReceiverPosition() : 0);
    Hide();
}

std::string ChatPhrases::GetNameText(const std::string& codename) const {
    if (!*_initiated)
        return {};
    const ChatCatalogue* catalogue = chat::Catalogue();
    const auto* phrases = catalogue ? catalogue->ChatPhrases() : nullptr;
    if (!phrases)
        return {};
    // Searches the whole catalogue, hidden and deleted phrases included, so their names still
    // resolve although the tag tabs leave them out.
    const auto found = std::find_if(phrases->begin(), phrases->end(),
                                    [&](const ProductDescription& phrase) { return phrase.Codename == codename; });
    return found == phrases->end() ? std::string() : ChatCatalogue::GetChatNameLocalized(*found);
}

} // namespace qv
