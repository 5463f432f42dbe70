/*
 * Drives an offline game as a chain of steps, each of which changes `_game`, sends the live state
 * to the link and leads to the next step. Steps that need a pause go through `Invoke`; the others
 * are called directly. On a turn, `SendTurn` tells the link and picks the bot to ask, and the
 * answer of bot or user comes back through the same `Perform` methods. Since at most one chain may
 * run, whatever breaks into it calls `CancelPending` first.
 */
#include "engine/offline/SinglePlayerServer.h"

#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "engine/bots/Stupid2Bot.h"
#include "engine/offline/OfflinePlayers.h"
#include "engine/rules/GameHelper.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/GameObject.h"

#include <functional>

namespace qv {

using namespace platform;
using Link = SinglePlayerLink;
using Server = SinglePlayerServer;

namespace {

// Seconds that the table is given for its animations.
constexpr float NewGameUpdateDelay = 0.25f;
// The new-game delays all count from the same moment: update at 0.25 s, start at 2.5 s, deal at
// 4.5 s. The deal thus follows the start by 2 s, not by 4.5.
constexpr float NewGameStartDelay = 2.5f;
constexpr float NewGameDealDelay = 4.5f;
constexpr float ContinueUpdateDelay = 0.1f;
constexpr float ContinueDealDelay = 0.25f;
constexpr float AfterDeal = 6.5f;
constexpr float AfterGoldenDeal = 8;
constexpr float AfterWidow = 1;
constexpr float AfterDiscard = 2;
constexpr float AfterResults = 4;
constexpr float AfterLastResults = 3;
constexpr float AfterSurrender = 2.5f;
constexpr float AfterRetake = 5;
constexpr float AfterFinishRequest = 2;

} // namespace

// The first server stays the `Instance`; a later one removes its whole game object.
void SinglePlayerServer::Awake() {
    if (Instance) {
        Log::Info("One SinglePlayerServer Destroyed");
        GetGameObject().Destroy();
        return;
    }
    Instance = this;
}

// `Invoke` finds a method by its name, so each name passed to it in this class has to be listed
// here. `WaitForPlay` and `Results` are called directly and need no entry.
void SinglePlayerServer::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    methods.Add("GetUpdateGame", &Server::GetUpdateGame);
    methods.Add("GameStart", &Server::GameStart);
    methods.Add("ReadyCards", &Server::ReadyCards);
    methods.Add("ReadyCardsRetake", &Server::ReadyCardsRetake);
    methods.Add("WaitForBid", &Server::WaitForBid);
    methods.Add("WaitForTakeWidow", &Server::WaitForTakeWidow);
    methods.Add("WaitForDiscard", &Server::WaitForDiscard);
    methods.Add("WaitForFinalBid", &Server::WaitForFinalBid);
    methods.Add("GameDone", &Server::GameDone);
}

void SinglePlayerServer::Initizlization(SinglePlayerLink& gameInterface) {
    // Timers left from an earlier game would otherwise fire into the new one.
    CancelPending();
    _gameInterface = gameInterface;
    CreateBots();
    // The choice "new" skips loading altogether, and a save that cannot be continued also ends in
    // a new game. A continued game needs no `GameStart`, since `ReadyCards` makes its own deck.
    if (Managers::Instance()->Preferences()->SingleplayerGameOptions() != "new" && _game->LoadGame()) {
        Invoke("GetUpdateGame", ContinueUpdateDelay);
        Invoke("ReadyCards", ContinueDealDelay);
    } else {
        StartNewGame();
    }
}

void SinglePlayerServer::StartNewGame() {
    const auto players = OfflinePlayers::GetUsers();
    // Nothing has been scheduled or deleted at this point, so without enough bots no game begins
    // and the save flag stays as it was.
    if (!players) {
        Log::Error("SinglePlayerServer: a game needs two EasyBots in the settings");
        return;
    }
    const auto& rules = Managers::Instance()->Preferences()->SingleplayerGameRules;
    _game->DeleteGame();
    // The leader is drawn from seats 1 to 3, the bound of 4 being excluded. Without stored rules
    // the default ones apply.
    _game->Initialize(*players, OfflinePlayers::UserSeat, Random::Range(1, SeatCount + 1),
                      rules ? *rules : GameRules());
    Invoke("GetUpdateGame", NewGameUpdateDelay);
    Invoke("GameStart", NewGameStartDelay);
    Invoke("ReadyCards", NewGameDealDelay);
}

// Every seat gets a bot, the user's too: a loaded save may put the user on any of the three. Bots
// that exist are kept, so a second game adds none.
void SinglePlayerServer::CreateBots() {
    for (const int seat : AllSeats)
        if (!_bots[seat])
            _bots[seat] = &GetGameObject().AddComponent<Stupid2Bot>();
}

// A pending step can sit in two places, a bot's timer or this component's own invokes, and both
// have to be stopped.
void SinglePlayerServer::CancelPending() {
    for (const auto& [seat, bot] : _bots)
        if (bot)
            bot->StopTimer();
    CancelInvoke();
}

void SinglePlayerServer::Send(Entry entry, const GameCommand& command) {
    // Without a link the step is simply not shown, and the game goes on.
    if (Link* link = _gameInterface)
        (link->*entry)(command);
}

// `command` is the live state, so an answer given inside `Send` has already moved the game on. Say
// the user on seat 1 bids there: the nested step awaits seat 2 and asks its bot. Reading `WaitFor`
// only afterwards would give 2 and ask that bot a second time. The link may also destroy the
// server during the call, and then no bot is asked.
BotBehaviour* SinglePlayerServer::SendTurn(Entry entry, const GameCommand& command) {
    const int seat = command.WaitFor; // The link may answer for the user before it returns.
    Send(entry, command);
    return seat == command.Position || IsDestroyed() ? nullptr : _bots[seat].Get();
}

BotBehaviour::RetakeCallback SinglePlayerServer::RetakeCallback() {
    // A lambda names the overload that takes a position, so that a bot's retake counts for its own
    // seat and not for the user's.
    return [this](int position, const std::string& rule) { PerformRetake(position, rule); };
}

void SinglePlayerServer::GetUpdateGame() {
    Send(&Link::OnUpdateGameReceived, _game->GetUpdateGame());
}

void SinglePlayerServer::GameStart() {
    _game->GameStart();
}

void SinglePlayerServer::ReadyCards() {
    SendDeal(_game->ReadyCards());
}

void SinglePlayerServer::ReadyCardsRetake() {
    SendDeal(_game->ReadyCardsRetake());
}

void SinglePlayerServer::SendDeal(const GameCommand& command) {
    Send(&Link::OnReadyCards, command);
    // A golden round has no bidding: it goes straight to the widow, after 8 s instead of 6.5.
    if (command.GoldenRound)
        Invoke("WaitForTakeWidow", AfterGoldenDeal);
    else
        Invoke("WaitForBid", AfterDeal);
}

void SinglePlayerServer::GetDeal() {
    Send(&Link::OnDealReceived, _game->GetDeal());
}

void SinglePlayerServer::WaitForBid() {
    if (BotBehaviour* bot = SendTurn(&Link::OnUpdateWaitForBidReceived, _game->WaitForBid()))
        bot->WaitForBid(_game->State, std::bind_front(&Server::PerformBid, this), RetakeCallback());
}

// Bidding loops between this method and `WaitForBid`, one seat at a time, until `CheckBids` ends
// it. The widow then follows without a pause.
void SinglePlayerServer::PerformBid(int bid) {
    GameHelper::SetBid(_game->State, bid);
    if (GameHelper::CheckBids(_game->State))
        WaitForTakeWidow();
    else
        WaitForBid();
}

void SinglePlayerServer::WaitForTakeWidow() {
    if (BotBehaviour* bot = SendTurn(&Link::OnUpdateWaitForTakeWidowReceived, _game->WaitForTakeWidow()))
        bot->WaitForTakeWidow(_game->State, std::bind_front(&Server::PerformTakeWidow, this),
                              std::bind_front(&Server::PerformSurrender, this), RetakeCallback());
}

void SinglePlayerServer::PerformTakeWidow() {
    _game->PerformTakeWidow();
    // Sent after the move, so the command already shows the widow in the hand.
    Send(&Link::OnTakeWidowReceived, _game->GetTakeWidow());
    Invoke("WaitForDiscard", AfterWidow);
}

void SinglePlayerServer::WaitForDiscard() {
    if (BotBehaviour* bot = SendTurn(&Link::OnUpdateWaitForDiscardReceived, _game->WaitForDiscard()))
        bot->WaitForDiscard(_game->State, std::bind_front(&Server::PerformDiscard, this), RetakeCallback());
}

void SinglePlayerServer::PerformDiscard(CardSpan cards) {
    _game->PerformDiscard(cards);
    Send(&Link::OnDiscardReceived, _game->GetDiscard());
    Invoke("WaitForFinalBid", AfterDiscard);
    // Set after sending, so the link is called with the state as the discard left it. The new
    // value holds for the 2 s until `WaitForFinalBid` replaces it.
    _game->State.GameState = GameState::DiscardAnimations;
}

void SinglePlayerServer::WaitForFinalBid() {
    if (BotBehaviour* bot = SendTurn(&Link::OnUpdateWaitForFinalBidReceived, _game->WaitForFinalBid()))
        bot->WaitForFinalBid(_game->State, std::bind_front(&Server::PerformFinalBid, this),
                             std::bind_front(&Server::PerformSurrender, this), RetakeCallback());
}

void SinglePlayerServer::PerformFinalBid(int bid) {
    _game->PeformFinalBid(bid);
    WaitForPlay();
}

void SinglePlayerServer::WaitForPlay() {
    // Once play has begun a bot is offered neither surrender nor retake, only a card to play.
    if (BotBehaviour* bot = SendTurn(&Link::OnWaitForPlayReceived, _game->WaitForPlay()))
        bot->WaitForPlay(_game->State, std::bind_front(&Server::PerformPlay, this));
}

void SinglePlayerServer::PerformUpdateWaitForPlay() {
    Send(&Link::OnUpdateWaitForPlayReceived, _game->UpdateWaitForPlay());
}

void SinglePlayerServer::PerformPlay(std::string_view cardId) {
    _game->PerformPlay(cardId);
    // Checked after each card: the deal is scored as soon as no cards are left to play, otherwise
    // the next seat is asked at once.
    if (GameHelper::IsOutOfPlayCards(_game->State))
        Results();
    else
        WaitForPlay();
}

void SinglePlayerServer::Results() {
    Send(&Link::OnResultsReceived, _game->Results());
    // Asked only after `Results` has scored the deal. A finished game loses its save flag now
    // rather than 3 s later, so leaving in between does not offer it again; otherwise the save is
    // written before the next deal changes the state.
    if (GameHelper::IsGameDone(_game->State)) {
        _game->DeleteGame();
        Invoke("GameDone", AfterLastResults);
    } else {
        _game->SaveGame();
        Invoke("ReadyCards", AfterResults);
    }
}

void SinglePlayerServer::PerformSurrender() {
    _game->PeformSurrender();
    // Sent without a command type of its own; the link's entry tells what happened.
    Send(&Link::OnSurrenderReceived, _game->State);
    _game->SaveGame();
    Invoke("ReadyCards", AfterSurrender);
}

void SinglePlayerServer::PerformRetake(const std::string& rule) {
    PerformRetake(_game->State.Position, rule);
}

void SinglePlayerServer::PerformRetake(int position, const std::string& rule) {
    // A retake can come while a bot is thinking or a step is pending; left running, they would go
    // on with the deal that is being given up. Nothing is saved here, so the stored game remains
    // the end of the deal before.
    CancelPending();
    _game->PerformRetake(position, rule);
    Send(&Link::OnRetakeReceived, _game->State);
    Invoke("ReadyCardsRetake", AfterRetake);
}

void SinglePlayerServer::PerformFinishGame(int winPos) {
    // The request can come at any point of a deal, so the pending step is dropped before the
    // result is set.
    CancelPending();
    _game->PerformFinishGame(winPos);
    _game->DeleteGame();
    Invoke("GameDone", AfterFinishRequest);
}

// Reached after the last deal or a finish request; the result is calculated before the link hears
// of it.
void SinglePlayerServer::GameDone() {
    _game->DeleteGame();
    Send(&Link::OnGameDoneReceived, _game->GameDone());
}

} // namespace qv
