#pragma once

#include "platform/ui/builders/Graphics.h"
#include "table/menu/GameMenuAnimations.h"
#include "table/views/HidePopups.h"
#include "table/views/UserMissedBlock.h"

// The table's overlays, for the "game play" scene's builder. Each comes closed, either under a canvas that the scene
// gives or on a root canvas of its own.
//
//   GameMenuAnimations& menu = BuildGameMenu(menuCanvas, table);   // after the table's controller exists
//   BuildUserMissedBlock(blockCanvas, table);                      // sets table.UserMissedBlock
//   BuildDisconnectBlock(blockCanvas, table);                      // sets table.DisconnectBlock
//   BuildHidePopups(sceneRoot, table, menu);                       // once table.ScoreList, the chat pickers and
//                                                                  // table.ChatUserGift are set
//
// The menu button of the table calls `HidePopups::ShowMenu`.
namespace qv {

class Quorvane;

// The frames the overlays are laid out in: the menu in the menu's, the blocks in the table's.
inline constexpr platform::Vector2 GameMenuFrame{1334, 750};
inline constexpr platform::Vector2 TableBlockFrame{1138, 640};
// Above the table's panels; the blocks above the menu.
inline constexpr int GameMenuSortingOrder = 50;
inline constexpr int TableBlockSortingOrder = 60;

// The in-game menu, filling `canvas` (laid out for `GameMenuFrame`): the veil, the four button slots with Leave
// (`table.ExitToMainMenu`), Settings, Store and Back, the settings panel (sound, music, hand sorting) and the store's
// stand-in panel.
GameMenuAnimations& BuildGameMenu(platform::ui::Parent canvas, Quorvane& table);
GameMenuAnimations& BuildGameMenu(Quorvane& table, int sortingOrder = GameMenuSortingOrder);

// The missed-move block, whose Recover button asks for the seat back, and the disconnection block, each filling
// `canvas` (laid out for `TableBlockFrame`). Each sets its field of `table`.
UserMissedBlock& BuildUserMissedBlock(platform::ui::Parent canvas, Quorvane& table);
UserMissedBlock& BuildUserMissedBlock(Quorvane& table, int sortingOrder = TableBlockSortingOrder);
UserMissedBlock& BuildDisconnectBlock(platform::ui::Parent canvas, Quorvane& table);
UserMissedBlock& BuildDisconnectBlock(Quorvane& table, int sortingOrder = TableBlockSortingOrder);

// The coordinator, on `object`, over `menu` and over the score list, chat pickers, send-gift dialog and missed-move
// block that `table` holds.
HidePopups& BuildHidePopups(platform::GameObject& object, Quorvane& table, GameMenuAnimations& menu);

} // namespace qv
