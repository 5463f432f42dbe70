/*
 * Opens and closes the table's overlays so that the chat pickers do not cover each other. The Show
 * methods close the competing overlays first and then open their own, and the two blur methods
 * share HideImmediatelyOverlays. Each overlay reference may be empty and is then skipped.
 */
#include "table/views/HidePopups.h"

namespace qv {

using namespace platform;

void HidePopups::Awake() {
    if (Instance)
        return;
    Instance = this;
    // The base class's instance is set as well, so code that knows only TableOverlays reaches this
    // object.
    TableOverlays::Instance = this;
}

void HidePopups::HideImmediatelyOverlays(bool missedBlock) {
    if (MenuAnimator)
        MenuAnimator->HideImmediately();
    if (ScoreList)
        ScoreList->HideImmediately();
    HideImmediatelyChats();
    // The missed-move block calls in here itself, so it must be able to close the rest without
    // closing itself.
    if (missedBlock && UserMissedBlock)
        UserMissedBlock->HideImmediately();
}

void HidePopups::HideImmediatelyWithBlurForPodium() {
    HideImmediatelyOverlays(true);
}

void HidePopups::HideImmediatelyWithBlurForUserMissed() {
    HideImmediatelyOverlays(false);
}

void HidePopups::HideImmediatelyChats() {
    for (TableChatPanel* panel : {ChatPhrases.Get(), ChatSmiles.Get(), ChatGifts.Get()})
        if (panel)
            panel->HideImmediately();
    if (ChatUserGift)
        ChatUserGift->HideImmediately();
}

// Every set panel is told to shrink, whether it is open or not; MaximizeChats reaches the same
// ones.
void HidePopups::MinimizeChats() {
    for (TableChatPanel* panel : {ChatPhrases.Get(), ChatSmiles.Get(), ChatGifts.Get()})
        if (panel)
            panel->Minimize();
    if (ChatUserGift)
        ChatUserGift->Minimize();
}

void HidePopups::MaximizeChats() {
    for (TableChatPanel* panel : {ChatPhrases.Get(), ChatSmiles.Get(), ChatGifts.Get()})
        if (panel)
            panel->Maximize();
    if (ChatUserGift)
        ChatUserGift->Maximize();
}

namespace {

// Closes at once every chat overlay but `kept`.
void HideOthers(HidePopups& popups, const TableChatPanel* kept) {
    for (TableChatPanel* panel : {popups.ChatPhrases.Get(), popups.ChatSmiles.Get(), popups.ChatGifts.Get()})
        if (panel && panel != kept)
            panel->HideImmediately();
    if (popups.ChatUserGift)
        popups.ChatUserGift->HideImmediately();
}

} // namespace

void HidePopups::ShowChatPhrases() {
    HideOthers(*this, ChatPhrases);
    if (ChatPhrases)
        ChatPhrases->Show();
}

void HidePopups::ShowChatPhrases(const std::string& userId) {
    HideOthers(*this, ChatPhrases);
    if (ChatPhrases)
        ChatPhrases->Show(userId);
}

void HidePopups::ShowSmiles() {
    HideOthers(*this, ChatSmiles);
    if (ChatSmiles)
        ChatSmiles->Show();
}

void HidePopups::ShowChatGifts() {
    HideOthers(*this, ChatGifts);
    if (ChatGifts)
        ChatGifts->Show();
}

void HidePopups::ShowChatGifts(const std::string& userId) {
    HideOthers(*this, ChatGifts);
    if (ChatGifts)
        ChatGifts->Show(userId);
}

// The chats close even when there is no menu to open.
void HidePopups::ShowMenu() {
    HideImmediatelyChats();
    if (MenuAnimator)
        MenuAnimator->Show();
}

void HidePopups::ShowStore() {
    HideImmediatelyChats();
    if (MenuAnimator)
        MenuAnimator->ShowStoreImmediately();
}

} // namespace qv
