/*
 * Logs what the offline server sends and answers for the user's seat, so that a game can run with
 * no table on screen. Each handler records its command first and only then calls back into the
 * server, which keeps the entries in order of arrival even if the server replies at once. Turns go
 * through RecordTurn, which decides whether the user's bot has to move; the bot then answers
 * through callbacks to the server.
 */
#include "selfplay/RecordingLink.h"

#include "engine/offline/SinglePlayerServer.h"
#include "platform/Engine.h"
#include "platform/time/Clock.h"

namespace qv::selfplay {

using Server = SinglePlayerServer;

namespace {

// Wraps a server method as a callback for a bot. The server is looked up when the callback runs,
// not when it is made.
template <class... Args>
auto ToServer(void (Server::*move)(Args...)) {
    return [move](Args... arguments) { ((*Server::Instance).*move)(arguments...); };
}

// The server takes only the rule, so the callback's first argument is dropped.
void Retake(int, const std::string& rule) {
    Server::Instance->PerformRetake(rule);
}

} // namespace

void RecordingLink::Record(const GameCommand& command, std::string name) {
    // A deep copy, so that the entry keeps the command as it was on arrival.
    Entries.push_back({platform::Service<platform::Clock>().Time(), std::move(name), command.DeepCopy()});
}

BotBehaviour* RecordingLink::RecordTurn(const GameCommand& command, const std::string& kind) {
    Record(command, command.CommandType + " " + kind);
    // A turn of another seat is only recorded: WaitFor 2 with Position 1 gives null, and the
    // caller then does nothing more.
    return command.WaitFor == command.Position ? _userBot.Get() : nullptr;
}

void RecordingLink::OnUpdateGameReceived(const GameCommand& command) {
    Record(command, command.CommandType);
}

void RecordingLink::OnDealReceived(const GameCommand& command) {
    Record(command, command.CommandType);
}

void RecordingLink::OnTakeWidowReceived(const GameCommand& command) {
    Record(command, command.CommandType);
}

void RecordingLink::OnDiscardReceived(const GameCommand& command) {
    Record(command, command.CommandType);
}

void RecordingLink::OnResultsReceived(const GameCommand& command) {
    Record(command, command.CommandType);
}

void RecordingLink::OnGameDoneReceived(const GameCommand& command) {
    Record(command, command.CommandType);
}

void RecordingLink::OnRetakeReceived(const GameCommand& command) {
    Record(command, "retake");
}

void RecordingLink::OnSurrenderReceived(const GameCommand& command) {
    Record(command, "surrender");
}

void RecordingLink::OnReadyCards(const GameCommand& command) {
    Record(command, command.CommandType);
    Server::Instance->GetDeal();
}

void RecordingLink::OnUpdateWaitForBidReceived(const GameCommand& command) {
    if (BotBehaviour* bot = RecordTurn(command, "bid"))
        bot->WaitForBid(command, ToServer(&Server::PerformBid), Retake);
}

void RecordingLink::OnUpdateWaitForTakeWidowReceived(const GameCommand& command) {
    if (BotBehaviour* bot = RecordTurn(command, "widow"))
        bot->WaitForTakeWidow(command, ToServer(&Server::PerformTakeWidow), ToServer(&Server::PerformSurrender),
                              Retake);
}

void RecordingLink::OnUpdateWaitForDiscardReceived(const GameCommand& command) {
    if (BotBehaviour* bot = RecordTurn(command, "discard"))
        bot->WaitForDiscard(command, ToServer(&Server::PerformDiscard), Retake);
}

void RecordingLink::OnUpdateWaitForFinalBidReceived(const GameCommand& command) {
    if (BotBehaviour* bot = RecordTurn(command, "final_bid"))
        bot->WaitForFinalBid(command, ToServer(&Server::PerformFinalBid), ToServer(&Server::PerformSurrender), Retake);
}

void RecordingLink::OnWaitForPlayReceived(const GameCommand& command) {
    // The bot serves only as a test here. It picks its card in OnUpdateWaitForPlayReceived, where
    // it is handed the command.
    if (RecordTurn(command, "play"))
        Server::Instance->PerformUpdateWaitForPlay();
}

void RecordingLink::OnUpdateWaitForPlayReceived(const GameCommand& command) {
    if (BotBehaviour* bot = RecordTurn(command, "own_play"))
        bot->WaitForPlay(command, ToServer(&Server::PerformPlay));
}

} // namespace qv::selfplay
