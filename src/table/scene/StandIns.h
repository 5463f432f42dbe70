#pragma once

#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "table/services/TableChatPanel.h"
#include "table/services/TablePodium.h"

#include <vector>

namespace qv {

// Stands in for a chat picker until the chat provides one: it has nothing to pick.
class ChatPanelStandIn : public TableChatPanel {
public:
    void Init(int /*position*/, const std::vector<std::shared_ptr<UserItem>>& /*players*/) override {}
    void Show() override {}
    void HideImmediately() override {}
    void Minimize() override {}
    void Maximize() override {}
};

// Stands in for the game-end podium: the places with each player's total, "Play again" and "Leave".
class PodiumStandIn : public TablePodium {
public:
    platform::Ref<platform::GameObject> Panel;
    std::vector<platform::Ref<platform::Text>> PlaceLines; // One a place.

    // The podium on a canvas of its own, hidden.
    static PodiumStandIn& Build(int sortingOrder = 40);

    void SetInfo(int position, const GameCommand& command) override;
    void Show() override { Open(); }
    void ShowRooms() override { Open(); }
    void ShowSingleplayer() override { Open(); }
    void ApplyAdsBonus(const GameCommand& /*command*/) override {}

    bool IsOpen() const;

    // The buttons.
    void PlayAgain();
    void Leave();

private:
    void Open();

    GameCommand _command;
};

} // namespace qv
