#pragma once

#include "engine/bots/BotBehaviour.h"
#include "engine/offline/SinglePlayerGame.h"
#include "engine/offline/SinglePlayerLink.h"
#include "platform/scene/Component.h"

#include <string>
#include <string_view>

namespace qv {

// Plays the back end's part in an offline game: advances it on timers, hands every step to the link, lets bots
// answer for the other seats, and saves after each deal. It checks no move.
class SinglePlayerServer : public platform::Component {
public:
    static inline platform::Ref<SinglePlayerServer> Instance;

    // Starts a new game or continues the saved one, as the preferences say.
    void Initizlization(SinglePlayerLink& gameInterface);

    void GetDeal();
    void PerformUpdateWaitForPlay();

    // The moves of the awaited seat.
    void PerformBid(int bid);
    void PerformTakeWidow();
    void PerformDiscard(CardSpan cards);
    void PerformSurrender();
    void PerformFinalBid(int bid);
    void PerformPlay(std::string_view cardId);

    // By the user, or by any seat.
    void PerformRetake(const std::string& rule);
    void PerformRetake(int position, const std::string& rule);

    void PerformFinishGame(int winPos);

private:
    using Entry = void (SinglePlayerLink::*)(const GameCommand&);

    void Awake() override;
    void OnDestroy() override { CancelPending(); }
    void DeclareMethods(platform::MethodTable& methods) const override;

    void StartNewGame();
    void CreateBots();
    void CancelPending();
    void Send(Entry entry, const GameCommand& command);

    // Sends a turn and returns the bot that has to answer it; null for the user's turn.
    BotBehaviour* SendTurn(Entry entry, const GameCommand& command);
    void SendDeal(const GameCommand& command);
    BotBehaviour::RetakeCallback RetakeCallback();

    void GetUpdateGame();
    void GameStart();
    void ReadyCards();
    void ReadyCardsRetake();
    void WaitForBid();
    void WaitForTakeWidow();
    void WaitForDiscard();
    void WaitForFinalBid();
    void WaitForPlay();
    void Results();
    void GameDone();

    platform::Ref<SinglePlayerLink> _gameInterface;
    platform::Transient<SinglePlayerGame> _game;
    SeatMap<platform::Ref<BotBehaviour>> _bots;
};

} // namespace qv
