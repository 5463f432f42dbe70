#pragma once

#include "engine/bots/BotMove.h"
#include "engine/model/GameCommand.h"
#include "platform/scene/Component.h"

#include <functional>
#include <string>
#include <string_view>

namespace qv {

// A seat's bot. It is handed the live state and the ways to answer a turn, and later calls exactly one of them.
// The state must outlive the turn, or `StopTimer` be called first.
class BotBehaviour : public platform::Component {
public:
    using Action = std::function<void()>;
    using BidCallback = std::function<void(int bid)>;
    using DiscardCallback = std::function<void(CardSpan cards)>;
    using PlayCallback = std::function<void(std::string_view cardId)>;
    using RetakeCallback = std::function<void(int position, const std::string& rule)>;

    virtual void WaitForBid(const GameCommand& state, BidCallback bid, RetakeCallback retake);
    virtual void WaitForTakeWidow(const GameCommand& state, Action takeWidow, Action surrender, RetakeCallback retake);
    virtual void WaitForDiscard(const GameCommand& state, DiscardCallback discard, RetakeCallback retake);
    virtual void WaitForFinalBid(const GameCommand& state, BidCallback finalBid, Action surrender,
                                 RetakeCallback retake);
    virtual void WaitForPlay(const GameCommand& state, PlayCallback play);

    // Drops the pending answer.
    void StopTimer() { CancelInvoke(); }

protected:
    // Null before the first turn.
    const GameCommand* State() const { return _turn->State; }

    // Calls the callback that the move belongs to, if there is one.
    void Answer(const BotMove& move) const;

private:
    struct Turn {
        const GameCommand* State = nullptr;
        BidCallback Bid;
        Action TakeWidow;
        DiscardCallback Discard;
        BidCallback FinalBid;
        PlayCallback Play;
        Action Surrender;
        RetakeCallback Retake;
    };

    platform::Transient<Turn> _turn;
};

} // namespace qv
