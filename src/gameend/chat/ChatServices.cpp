/*
 * Gives the chat code one place to reach the managers and the table, with a harmless answer when
 * they are absent: null, an empty list, false or silence. Callers therefore test the result and
 * not the managers.
 */
#include "gameend/chat/ChatServices.h"

#include "core/audio/AudioManager.h"
#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "table/Quorvane.h"

namespace qv::chat {

const ChatCatalogue* Catalogue() {
    Managers* managers = Managers::Instance();
    return managers ? managers->Products<ChatCatalogue>() : nullptr;
}

const CurrencyWallet* Wallet() {
    Managers* managers = Managers::Instance();
    return managers ? managers->Currency<CurrencyWallet>() : nullptr;
}

// Returns a copy, so a caller can go through the list while preferences record new items.
std::vector<std::string> RecentOf(const std::string& tagType) {
    Managers* managers = Managers::Instance();
    if (!managers)
        return {};
    const UserPreferenceManager& preferences = *managers->Preferences();
    if (tagType == ChatTag::Smiles)
        return preferences.LastChatSmiles();
    if (tagType == ChatTag::VirtualGifts)
        return preferences.LastChatGifts();
    if (tagType == ChatTag::Phrases)
        return preferences.LastChatPhrases();
    return {};
}

bool IsGameChatAllowed() {
    Managers* managers = Managers::Instance();
    // Without managers the answer is no, which keeps chat closed until a profile can be read.
    return managers && managers->Preferences()->GetUserRating().IsGameChatAllowed();
}

bool IsVirtualGiftsAllowed() {
    Managers* managers = Managers::Instance();
    return managers && managers->Preferences()->GetUserRating().IsVirtualGiftsAllowed();
}

bool IsSinglePlayer() {
    return Quorvane::Instance && Quorvane::Instance->IsSinglePlayer();
}

void PlaySound(const std::string& name) {
    // Lets a panel leave its clip name empty to stay silent.
    if (name.empty())
        return;
    if (Managers* managers = Managers::Instance())
        managers->Audio()->PlaySound(name, -1, 0);
}

platform::SpritePtr ItemSprite(const TablePacks* packs, ChatPackKind kind, const ProductDescription& item) {
    // Null without packs, so callers must cope with a missing picture.
    return packs ? packs->GetSprite(kind, item.DlcPackId, item.Codename) : nullptr;
}

} // namespace qv::chat
