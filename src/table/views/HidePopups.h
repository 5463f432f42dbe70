#pragma once

#include "core/services/TableOverlays.h"
#include "table/menu/GameMenuAnimations.h"
#include "table/services/TableChatPanel.h"
#include "table/services/TableGiftDialog.h"
#include "table/services/TableScoreList.h"
#include "table/views/UserMissedBlock.h"

#include <string>

namespace qv {

// Coordinates the overlays of the table (the menu, the score list, the chat pickers, the send-gift dialog and the
// missed-move block): it opens one while closing the others, shrinks the chat panels for the user's turn and clears
// the table for the end of the game. The first live one is the instance; a later one neither replaces it nor
// destroys itself.
class HidePopups : public TableOverlays {
public:
    static inline platform::Ref<HidePopups> Instance;

    platform::Ref<GameMenuAnimations> MenuAnimator;
    platform::Ref<TableScoreList> ScoreList;
    platform::Ref<TableChatPanel> ChatPhrases;
    platform::Ref<TableChatPanel> ChatSmiles;
    platform::Ref<TableChatPanel> ChatGifts;
    platform::Ref<TableGiftDialog> ChatUserGift;
    platform::Ref<qv::UserMissedBlock> UserMissedBlock;

    // Close at once everything over the table; the second leaves the missed-move block, which calls it.
    virtual void HideImmediatelyWithBlurForPodium();
    virtual void HideImmediatelyWithBlurForUserMissed();

    // The chat pickers and the send-gift dialog.
    void HideImmediatelyChats() override;
    // Shrinks them so that the table shows, and restores them.
    virtual void MinimizeChats();
    virtual void MaximizeChats();

    // Each closes the other chat overlays at once and opens its own; with a user id, that user is the receiver.
    void ShowChatPhrases();
    void ShowChatPhrases(const std::string& userId);
    void ShowSmiles();
    void ShowChatGifts();
    void ShowChatGifts(const std::string& userId);

    // Closes the chat overlays at once and opens the menu; the score list stays.
    void ShowMenu();
    // The same, but only the menu's store panel opens; whatever asks for the store at the table comes here.
    void ShowStore() override;

protected:
    void Awake() override;

private:
    void HideImmediatelyOverlays(bool missedBlock);
};

} // namespace qv
