#pragma once

#include "gameend/chat/ChatGifts.h"
#include "gameend/chat/ChatPhrases.h"
#include "gameend/chat/ChatSmiles.h"
#include "gameend/chat/ChatUserGift.h"
#include "gameend/chat/ChatUserGiftAnimator.h"
#include "gameend/chat/PlayerSmileView.h"
#include "platform/ui/Builders.h"
#include "table/scene/GamePlayScene.h"

namespace qv {

class HidePopups;
class Quorvane;
class PlayerView;

// The table chat's screens, put together for a canvas of the reference size 1334 by 750. Each panel starts closed;
// the open buttons are the table's (set `OpenButtonContainer`). `packs` may be null.
namespace chat {

ChatPhrases& BuildPhrases(platform::ui::Parent canvas);
ChatSmiles& BuildSmiles(platform::ui::Parent canvas, TablePacks* packs);
ChatUserGift& BuildUserGift(platform::ui::Parent canvas, TablePacks* packs);
ChatGifts& BuildGifts(platform::ui::Parent canvas, TablePacks* packs, ChatUserGift& dialog);

// Flies gifts under `root`, from where `parent` places it.
ChatUserGiftAnimator& BuildGiftAnimator(platform::ui::Parent parent, platform::RectTransform& root,
                                        const platform::ui::Place& place = platform::ui::Sized(1, 1));

// A gift cell's chips price along its bottom, after a chips icon; the icon hides with the label.
platform::Text& AddCellPrice(platform::ui::Parent cell, platform::Color ink);

// A seat's received smile, centred on `place`.
PlayerSmileView& BuildSmileView(platform::ui::Parent seat, const platform::ui::Place& place);

// The four panels.
struct TableChat {
    ChatPhrases* Phrases = nullptr;
    ChatSmiles* Smiles = nullptr;
    ChatGifts* Gifts = nullptr;
    ChatUserGift* UserGift = nullptr;
};

// All of them on one canvas, the gift dialog above the pickers.
TableChat BuildTableChat(platform::ui::Parent canvas, TablePacks* packs);

// Hands the panels to the controller, puts the middle animator at the centre of `flights` (a rectangle over the
// table, where the seats are) and gives each seat a smile view and a gift animator.
void AttachTableChat(const TableChat& chat, Quorvane& table, platform::RectTransform& flights);
void AttachSeat(PlayerView& seat, platform::RectTransform& flights);

// For a table scene built with stand-ins: removes them, builds the chat on a canvas of its own above the table's
// ("Chat Canvas", `sortingOrder`) with the open buttons on another ("Chat Buttons Canvas", `buttonsSortingOrder`),
// with the table's packs, attaches it as above and hands it to the overlay coordinator, if any.
TableChat InstallTableChat(Quorvane& table, platform::RectTransform& flights, HidePopups* overlays = nullptr,
                           int sortingOrder = GamePlayScene::ChatSortingOrder,
                           int buttonsSortingOrder = GamePlayScene::ChatButtonsSortingOrder);

} // namespace chat
} // namespace qv
