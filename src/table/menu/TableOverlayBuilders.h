#pragma once

#include "table/menu/GameMenuAnimations.h"
#include "table/views/HidePopups.h"
#include "table/views/UserMissedBlock.h"

// The table's overlays, for the "game play" scene's builder. Each overlay comes on a root canvas of its own, closed.
//
//   GameMenuAnimations& menu = BuildGameMenu(table);   // after the table's controller exists
//   BuildUserMissedBlock(table);                        // sets table.UserMissedBlock
//   BuildDisconnectBlock(table);                        // sets table.DisconnectBlock
//   BuildHidePopups(sceneRoot, table, menu);            // once table.ScoreList, the chat pickers and
//                                                       // table.ChatUserGift are set
//
// The menu button of the table calls `HidePopups::ShowMenu`.
namespace qv {

class Quorvane;

// Above the table's panels; the blocks above the menu.
inline constexpr int GameMenuSortingOrder = 50;
inline constexpr int TableBlockSortingOrder = 60;

// The in-game menu, in the menu frame (1334 x 750): the veil, the four button slots with Leave
// (`table.ExitToMainMenu`), Settings, Store and Back, the settings panel (sound, music, hand sorting) and the store's
// stand-in panel.
GameMenuAnimations& BuildGameMenu(Quorvane& table, int sortingOrder = GameMenuSortingOrder);

// The missed-move block, whose Recover button asks for the seat back, and the disconnection block, in the table frame
// (1138 x 640). Each sets its field of `table`.
UserMissedBlock& BuildUserMissedBlock(Quorvane& table, int sortingOrder = TableBlockSortingOrder);
UserMissedBlock& BuildDisconnectBlock(Quorvane& table, int sortingOrder = TableBlockSortingOrder);

// The coordinator, on `object`, over `menu` and over the score list, chat pickers, send-gift dialog and missed-move
// block that `table` holds.
HidePopups& BuildHidePopups(platform::GameObject& object, Quorvane& table, GameMenuAnimations& menu);

} // namespace qv
