#pragma once

#include "engine/cards/CardValue.h"

#include <string>

namespace qv {

// The table's link to whoever runs the game: the back end's channel or the offline server. A caller never relies on
// an answer arriving inside the call: offline it does, online it comes later or never.
class GameInterface {
public:
    virtual ~GameInterface() = default;

    virtual void Init(const std::string& gameId) = 0;
    virtual void Join() = 0;

    // The table is going away: drops every subscription.
    virtual void Terminate() = 0;

    virtual void GetDeal() = 0;
    virtual void Retake(const std::string& rule) = 0;
    virtual void SendBid(int bid) = 0; // 0 is a pass.
    virtual void SendTakeWidow() = 0;
    virtual void SendSurrender() = 0;

    // The own turn, with the allowed bids or the playable cards.
    virtual void UpdateWaitForBid() = 0;
    virtual void UpdateWaitForPlay() = 0;
    virtual void UpdateWaitForFinalBid() = 0;

    // Two cards whose statuses name their receiving seats.
    virtual void SendDiscard(CardSpan cards) = 0;
    virtual void SendDiscardAndFinalBid(CardSpan cards, int bid) = 0;
    virtual void SendFinalBid(int bid) = 0;
    virtual void SendPlay(const CardValue& card) = 0;

    // The whole state, and the final state of a finished game.
    virtual void UpdateGame() = 0;
    virtual void UpdateGameDone() = 0;

    // Seat 0 addresses everybody.
    virtual void SendChatMessage(int receiver, const std::string& codename) = 0;
    virtual void SendVirtualGift(const std::string& receiverId, const std::string& codename, int count, bool isPrivate,
                                 bool isAnonymous) = 0;
    virtual void AdsBonus() = 0;
    virtual void RecoverControl() = 0;
    virtual void Leave() = 0;
    virtual void FinishGame(int winner) = 0;
    virtual void UpdateIsChatAllowed(bool allowed) = 0;
    virtual void UpdateIsVirtualGiftsAllowed(bool allowed) = 0;
};

} // namespace qv
