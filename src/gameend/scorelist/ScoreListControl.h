#pragma once

#include "gameend/scorelist/ScoreListAnimations.h"
#include "gameend/scorelist/ScoreListStyleView.h"
#include "table/services/TableScoreList.h"

namespace qv {

// The score list panel of the table: keeps the players, the score list and the game leader that the table gives
// it and shows them in the style chosen in the settings.
class ScoreListControl : public TableScoreList {
public:
    // The stored style.
    static constexpr int Simple = 0;
    static constexpr int Standard = 1;
    static constexpr int Alt = 2;

    platform::Ref<ScoreListStyleView> ScoreListAlt;
    platform::Ref<ScoreListStyleView> ScoreListSimple;
    platform::Ref<ScoreListStyleView> ScoreListStandard;
    platform::Ref<ScoreListAnimations> Animations;

    // Keeps its own copy of the list, and only reads it.
    void UpdateList(const ScoreListPlayers& players, ScoreList scoreList, int gameLeader) override;

    // Rebuilds the stored style; a stored value that is no style changes nothing.
    void Reload() override;

    void Show() override { Animations->Show(); }
    void Hide() { Animations->Hide(); }
    void ShowForPodium() { Animations->ShowForPodium(); }
    void HideForPodium() { Animations->HideForPodium(); }
    void HideImmediately() { Animations->HideImmediately(); }
    void SetDefaultState() override { Animations->HideImmediately(); }

    // The column number 1 to 3 of seat `order`.
    static int ReOrder(int order, int gameLeader);

private:
    ScoreListPlayers _players;
    ScoreList _scoreList;
    int _gameLeader = 0;
};

} // namespace qv
