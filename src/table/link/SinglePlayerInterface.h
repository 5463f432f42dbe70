/*
 * Serves a table offline behind the same interface as the online link, so the table need not know
 * which one it has. The overrides fall in two groups: operations that the table calls, and
 * receivers that take a `GameCommand` on its way back. Operations with an empty body do nothing
 * here, and a caller gets no sign of that. Because an answer comes inside the asking call, a table
 * handler may run before that call returns, so the caller's own state has to be ready before it
 * asks.
 */
#pragma once

#include "engine/offline/SinglePlayerLink.h"
#include "table/link/GameInterface.h"

#include <string_view>

namespace qv {

// Declaring the name is enough, since `Handler` is just a pointer to one of its member functions.
class Quorvane;

// The offline link: moves go to the scene's `SinglePlayerServer`, and its commands to the table's handlers. The
// server answers inside the call that asked it.
class SinglePlayerInterface : public GameInterface, public SinglePlayerLink {
public:
    void Init(const std::string& gameId) override;
    void Join() override {}
    void Terminate() override {}
    void GetDeal() override;
    void Retake(const std::string& rule) override;
    void SendBid(int bid) override;
    void SendTakeWidow() override;
    void SendSurrender() override;
    void UpdateWaitForBid() override {}
    // Has a body, unlike the two bid updates around it, which are ignored.
    void UpdateWaitForPlay() override;
    void UpdateWaitForFinalBid() override {}
    void SendDiscard(CardSpan cards) override;
    // Drops both the cards and the bid. Offline, the two have to go separately, through
    // `SendDiscard` and `SendFinalBid`.
    void SendDiscardAndFinalBid(CardSpan, int) override {}
    void SendFinalBid(int bid) override;
    void SendPlay(const CardValue& card) override;
    void UpdateGame() override {}
    void UpdateGameDone() override {}
    void SendChatMessage(int, const std::string&) override {}
    void SendVirtualGift(const std::string&, const std::string&, int, bool, bool) override {}
    void AdsBonus() override {}
    void RecoverControl() override {}
    void Leave() override {}
    void FinishGame(int winner) override;
    void UpdateIsChatAllowed(bool) override {}
    void UpdateIsVirtualGiftsAllowed(bool) override {}

    void OnUpdateGameReceived(const GameCommand& command) override;
    void OnReadyCards(const GameCommand& command) override;
    void OnDealReceived(const GameCommand& command) override;
    void OnRetakeReceived(const GameCommand& command) override;
    void OnUpdateWaitForBidReceived(const GameCommand& command) override;
    void OnUpdateWaitForTakeWidowReceived(const GameCommand& command) override;
    void OnTakeWidowReceived(const GameCommand& command) override;
    void OnUpdateWaitForDiscardReceived(const GameCommand& command) override;
    void OnDiscardReceived(const GameCommand& command) override;
    void OnSurrenderReceived(const GameCommand& command) override;
    void OnUpdateWaitForFinalBidReceived(const GameCommand& command) override;
    void OnWaitForPlayReceived(const GameCommand& command) override;
    void OnUpdateWaitForPlayReceived(const GameCommand& command) override;
    void OnResultsReceived(const GameCommand& command) override;
    void OnGameDoneReceived(const GameCommand& command) override;

private:
    using Handler = void (Quorvane::*)(const GameCommand&);

    // Logs a copy of the server's live state and hands that copy to the table.
    static void Forward(std::string_view prefix, Handler handler, const GameCommand& command);
};

} // namespace qv
