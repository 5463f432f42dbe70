#pragma once

#include "core/records/json/RewrittenText.h"
#include "engine/model/GameCommand.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The state of one offline game and the order in which the rules change it. It keeps no time and checks no move.
// The steps return the live state with its `CommandType` set, so that it doubles as the command for the table.
class SinglePlayerGame {
public:
    GameCommand State;

    void Initialize(const std::vector<UserItem>& players, int mainPlayerPosition, int gameLeader,
                    const GameRules& rules);

    GameCommand& GetUpdateGame();
    GameCommand& GetDeal();
    GameCommand& GetTakeWidow() { return As("take_widow"); }
    GameCommand& GetDiscard() { return As("discard"); }
    GameCommand& UpdateWaitForPlay() { return As("wait_for"); }

    void GameStart();
    GameCommand& ReadyCards();

    // Deals again under the same number.
    GameCommand& ReadyCardsRetake();
    GameCommand& WaitForBid();
    GameCommand& WaitForTakeWidow();
    GameCommand& WaitForDiscard();
    GameCommand& WaitForFinalBid();
    GameCommand& WaitForPlay();
    GameCommand& Results();
    GameCommand& GameDone();

    void PerformRetake(int position, std::string rule);
    void PeformBid(int bid);
    void PerformTakeWidow();
    void PerformDiscard(CardSpan cards);
    void PeformSurrender();
    void PeformFinalBid(int bid);
    void PerformPlay(std::string_view cardId);
    void PerformFinishGame(int winPos);

    // The save in the stored preferences. Deleting clears its flag and leaves the text.
    void SaveGame() const;
    void DeleteGame() const;

    // False, with the flag cleared and `State` as it was, for a save that no game can go on from.
    [[nodiscard]] bool LoadGame();

private:
    GameCommand& As(std::string_view commandType);
    GameCommand& Deal();
    void ScoreDeal(bool surrender);

    mutable RewrittenText _save;
};

} // namespace qv
