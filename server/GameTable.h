#pragma once

#include "engine/bots/BotMove.h"
#include "engine/model/GameCommand.h"
#include "engine/offline/SinglePlayerGame.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::server {

// One game of three seats on the engine's rules, in the offline server's order and with its delays. Users and bots
// sit at it; a move comes from a seat, is checked against the state and either changes it or is refused. Every seat
// gets its own copy of each command, with what it may not see hidden. It keeps time only through `Tick`.
class GameTable {
public:
    static constexpr double TakeOverAfter = 20;  // Seconds without a move before a bot plays for a user.
    static constexpr int MaxDeals = 1000;

    struct Seat {
        std::string UserId;
        std::string Username;
        bool IsBot = false;
    };

    // A command for one seat: its `Position` set and the others' cards hidden.
    using Deliver = std::function<void(int seat, const GameCommand& command)>;

    // Hears of every accepted move with the whole state, before and after it, and of every scored deal.
    class Watcher {
    public:
        virtual ~Watcher() = default;
        virtual void BeforeMove(const GameCommand& state, const BotMove& move) = 0;
        virtual void AfterMove(const GameCommand& state) = 0;
        virtual void DealScored(const GameCommand& state) = 0;
    };

    GameTable(std::string id, std::vector<Seat> seats, const GameRules& rules, Deliver deliver, double now);

    const std::string& Id() const { return _id; }
    // The kind of game (1 rating game, 2 free room) and its bet, as every command carries them.
    void SetRoom(int roomType, int chipsBet);
    // What a seat's player takes at the table, as every command's players tell it.
    void SetChatSettings(int seat, const ChatSettings& settings);
    const GameCommand& State() const { return _game.State; }
    // The seat of a user, 1 to 3; none for someone who does not sit here.
    std::optional<int> SeatOf(std::string_view userId) const;
    const Seat& SeatAt(int seat) const { return _seats.at(static_cast<std::size_t>(seat - 1)); }
    bool IsFinished() const { return _finished; }
    // A bot plays for the seat until its user takes control back.
    bool IsAway(int seat) const { return _away.at(static_cast<std::size_t>(seat - 1)); }

    void Tick(double now);

    // The moves; false, with nothing changed, when the seat is not awaited or the move is not allowed.
    bool Bid(int seat, int bid);
    bool TakeWidow(int seat);
    bool Surrender(int seat);
    bool Discard(int seat, const std::string& first, int firstTo, const std::string& second, int secondTo,
                 std::optional<int> finalBid = {});
    bool FinalBid(int seat, int bid);
    bool Play(int seat, const std::string& cardId);
    bool Retake(int seat, const std::string& rule);
    // Ends the game at once with the seat as its winner (a development control); false once it has ended.
    bool FinishGame(int winner);
    // The seat's user plays again; false when no bot was playing for it.
    bool RecoverControl(int seat);
    // For tools that need a short game: after that many scored deals the game ends, the seat with the most points
    // first (the earliest seat of those level). 0, the default, plays to the score list's end.
    void SetDealLimit(int deals) { _dealLimit = deals; }
    // For tools that look around the table between moves: a user's turns last that many times as long, on the
    // timers the seats are sent and before a bot takes the seat over. 1 by default.
    void SetTurnScale(int scale) { _turnScale = std::max(scale, 1); }

    // A command about the seat to every seat: "player_joined", or "chat_message" with its codename and receiver.
    void Announce(int seat, std::string_view commandType, const std::string& codename = {}, int receiver = 0);

    // What the seat sees now, as the command of the given type.
    GameCommand ViewFor(int seat, std::string_view commandType) const;
    // The seat's view under the type of the pending turn: "wait_for" while one is awaited.
    GameCommand TurnFor(int seat, std::string_view updateType) const;

    // Every accepted move, in order: "seat event value".
    const std::vector<std::string>& Journal() const { return _journal; }

    // None stops the watching.
    void Watch(Watcher* watcher) { _watcher = watcher; }

private:
    using Step = void (GameTable::*)();
    struct Timer {
        double Due;
        Step Run;
    };

    void After(double seconds, Step step);
    void Broadcast(std::string_view commandType);
    // Sends the awaited turn and arms the bot or the take-over timer.
    void SendTurn();
    bool Awaits(int seat, GameState state) const;
    void Note(int seat, std::string_view event, std::string_view value);
    void WatchBefore(const BotMove& move) const;
    void WatchAfter(bool scored = false) const;

    void UpdateGame();
    void GameStart();
    void ReadyCards();
    void ReadyCardsRetake();
    void SendDeal(GameCommand& command);
    void WaitForBid();
    void WaitForTakeWidow();
    void WaitForDiscard();
    void WaitForFinalBid();
    void WaitForPlay();
    void SendResults();
    void GameDone();
    void PlayForBot();
    void TakeOver();

    void ApplyBid(int bid);
    void ApplyTakeWidow();
    void ApplyDiscard(CardSpan cards);
    void ApplyFinalBid(int bid);
    void ApplyPlay(std::string_view cardId);
    void ApplySurrender();

    // What the players' records say of a seat whose player the server plays for, or who is back.
    void SetOnline(int seat, bool online);

    std::string _id;
    std::vector<Seat> _seats;
    std::vector<bool> _away = {false, false, false};
    Deliver _deliver;
    SinglePlayerGame _game;
    std::vector<Timer> _timers;
    std::optional<double> _turnDue; // When a bot answers, or when a user's turn is taken over.
    double _now = 0;
    bool _finished = false;
    bool _botMoving = false;
    std::optional<int> _pendingFinalBid;
    int _dealLimit = 0;
    int _turnScale = 1;
    int _dealsScored = 0;
    bool _widowShown = false; // The take-widow command shows the widow's cards to every seat.
    std::vector<std::string> _widowIds;
    std::vector<std::string> _journal;
    Watcher* _watcher = nullptr;
};

} // namespace qv::server
