/*
 * Joins the table to the offline server in both directions. The table's requests go out as Perform
 * calls on the SinglePlayerServer, and the server's answers come back through the On... methods,
 * which pass through Forward to a handler of the current Quorvane. An answer can arrive inside the
 * request that caused it, so a table handler may run before, say, SendBid has returned. Neither
 * side is stored here: server and table are looked up on each call.
 */
#include "table/link/SinglePlayerInterface.h"

#include "engine/offline/SinglePlayerServer.h"
#include "platform/base/Log.h"
#include "table/Quorvane.h"

namespace qv {

using namespace platform;

namespace {

// Looked up afresh for each request. Without a server the error is logged and null returned, and
// the request is then dropped, so callers must not take a returned call as proof that anything
// happened.
SinglePlayerServer* Server() {
    SinglePlayerServer* server = SinglePlayerServer::Instance;
    if (!server)
        Log::Error("SinglePlayerInterface: the scene has no SinglePlayerServer");
    return server;
}

} // namespace

// The game id is not used offline. The server is given this object itself, whose On... methods
// take its answers, so the object has to stay alive as long as the server may answer.
void SinglePlayerInterface::Init(const std::string&) {
    if (SinglePlayerServer* server = Server())
        server->Initizlization(*this);
}

void SinglePlayerInterface::GetDeal() {
    if (SinglePlayerServer* server = Server())
        server->GetDeal();
}

void SinglePlayerInterface::Retake(const std::string& rule) {
    if (SinglePlayerServer* server = Server())
        server->PerformRetake(rule);
}

void SinglePlayerInterface::SendBid(int bid) {
    if (SinglePlayerServer* server = Server())
        server->PerformBid(bid);
}

void SinglePlayerInterface::SendTakeWidow() {
    if (SinglePlayerServer* server = Server())
        server->PerformTakeWidow();
}

void SinglePlayerInterface::SendSurrender() {
    if (SinglePlayerServer* server = Server())
        server->PerformSurrender();
}

void SinglePlayerInterface::UpdateWaitForPlay() {
    if (SinglePlayerServer* server = Server())
        server->PerformUpdateWaitForPlay();
}

void SinglePlayerInterface::SendDiscard(CardSpan cards) {
    if (SinglePlayerServer* server = Server())
        server->PerformDiscard(cards);
}

void SinglePlayerInterface::SendFinalBid(int bid) {
    if (SinglePlayerServer* server = Server())
        server->PerformFinalBid(bid);
}

void SinglePlayerInterface::SendPlay(const CardValue& card) {
    // Only the id travels, so it must be the id by which the server knows the card; rank, suit and
    // status are left behind.
    if (SinglePlayerServer* server = Server())
        server->PerformPlay(card.Id());
}

void SinglePlayerInterface::FinishGame(int winner) {
    if (SinglePlayerServer* server = Server())
        server->PerformFinishGame(winner);
}

// The table gets a deep copy, so the server's command and the table's do not share data. The copy
// lives only until the handler returns, so a handler must copy what it wants to keep. Logging
// comes before the lookup: with no table the command still appears in the log and is then dropped.
void SinglePlayerInterface::Forward(std::string_view prefix, Handler handler, const GameCommand& command) {
    const GameCommand copy = command.DeepCopy();
    Log::Info(std::string(prefix) + "\n" + copy.ToJSONText());
    if (Quorvane* table = Quorvane::Instance)
        (table->*handler)(copy);
}

void SinglePlayerInterface::OnUpdateGameReceived(const GameCommand& command) {
    Forward("OnUpdateGameReceived: ", &Quorvane::UpdateGame, command);
}

void SinglePlayerInterface::OnReadyCards(const GameCommand& command) {
    Forward("OnReadyCards: ", &Quorvane::ReadyCards, command);
}

void SinglePlayerInterface::OnDealReceived(const GameCommand& command) {
    Forward("OnDealReceived: ", &Quorvane::Deal, command);
}

void SinglePlayerInterface::OnRetakeReceived(const GameCommand& command) {
    Forward("OnRetakeReceived: ", &Quorvane::Retake, command);
}

void SinglePlayerInterface::OnUpdateWaitForBidReceived(const GameCommand& command) {
    Forward("OnUpdateWaitForBidReceived: ", &Quorvane::ProcessWaitForBid, command);
}

void SinglePlayerInterface::OnUpdateWaitForTakeWidowReceived(const GameCommand& command) {
    Forward("OnUpdateWaitForTakeWidowReceived: ", &Quorvane::WaitForTakeWidow, command);
}

void SinglePlayerInterface::OnTakeWidowReceived(const GameCommand& command) {
    Forward("OnTakeWidowReceived: ", &Quorvane::TakeWidow, command);
}

void SinglePlayerInterface::OnUpdateWaitForDiscardReceived(const GameCommand& command) {
    Forward("OnUpdateWaitForDiscardReceived: ", &Quorvane::WaitForDiscard, command);
}

void SinglePlayerInterface::OnDiscardReceived(const GameCommand& command) {
    Forward("OnDiscardReceived: ", &Quorvane::Discard, command);
}

void SinglePlayerInterface::OnSurrenderReceived(const GameCommand& command) {
    Forward("OnSurrenderReceiver: ", &Quorvane::Surrender, command);
}

void SinglePlayerInterface::OnUpdateWaitForFinalBidReceived(const GameCommand& command) {
    Forward("OnUpdateWaitForFinalBidReceived: ", &Quorvane::ProcessWaitForFinalBid, command);
}

// Separate from the update below: this one leads to WaitForPlay and the other to
// UpdateWaitForPlay, so the two must not be swapped or merged.
void SinglePlayerInterface::OnWaitForPlayReceived(const GameCommand& command) {
    Forward("OnWaitForPlayReceived: ", &Quorvane::WaitForPlay, command);
}

void SinglePlayerInterface::OnUpdateWaitForPlayReceived(const GameCommand& command) {
    Forward("OnUpdateWaitForPlayReceived: ", &Quorvane::UpdateWaitForPlay, command);
}

void SinglePlayerInterface::OnResultsReceived(const GameCommand& command) {
    Forward("OnResultsReceived: ", &Quorvane::Results, command);
}

void SinglePlayerInterface::OnGameDoneReceived(const GameCommand& command) {
    Forward("OnGameDoneReceived: ", &Quorvane::UpdateGameDone, command);
}

} // namespace qv
