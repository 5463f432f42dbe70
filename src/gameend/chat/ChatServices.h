#pragma once

#include "core/records/catalogue/ChatTag.h"
#include "core/services/ChatCatalogue.h"
#include "core/services/CurrencyWallet.h"
#include "gameend/views/OptionalViews.h"
#include "platform/scene/GameObject.h"
#include "table/services/TablePacks.h"

#include <string>
#include <vector>

namespace qv {

// Where the table chat finds the catalogue, the chips and the user's recent items.
namespace chat {

// Null while there is no catalogue manager.
const ChatCatalogue* Catalogue();
const CurrencyWallet* Wallet();

// The user's recently sent items of a tag type, newest first; none for another type.
std::vector<std::string> RecentOf(const std::string& tagType);

// Of the stored profile.
bool IsGameChatAllowed();
bool IsVirtualGiftsAllowed();

// The table plays against the local server.
bool IsSinglePlayer();

void PlaySound(const std::string& name);

// Shows or hides the object of a component, or an object; nothing for none.
using gameend::SetActive;

// The picture of a catalogue item: of its own pack, else of any pack of the kind.
platform::SpritePtr ItemSprite(const TablePacks* packs, ChatPackKind kind, const ProductDescription& item);

} // namespace chat
} // namespace qv
