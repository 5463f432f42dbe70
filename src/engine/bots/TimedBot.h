/*
 * Joins the waiting side of a bot to a strategy that knows nothing of time. A derived class gives
 * the pauses to the constructor and returns its strategy, and the rest happens here: a wait method
 * starts the pause, and the matching private step then runs the decision on the live state.
 */
#pragma once

#include "engine/bots/BotBehaviour.h"
#include "engine/bots/BotStrategy.h"

namespace qv {

// A bot that lets its strategy decide after a random pause.
class TimedBot : public BotBehaviour {
public:
    void WaitForBid(const GameCommand& state, BidCallback bid, RetakeCallback retake) override;
    void WaitForTakeWidow(const GameCommand& state, Action takeWidow, Action surrender, RetakeCallback retake) override;
    void WaitForDiscard(const GameCommand& state, DiscardCallback discard, RetakeCallback retake) override;
    void WaitForFinalBid(const GameCommand& state, BidCallback finalBid, Action surrender,
                         RetakeCallback retake) override;
    void WaitForPlay(const GameCommand& state, PlayCallback play) override;

    // Seconds of game time.
    struct Pause {
        float Min;
        float Max;
    };

    struct Pauses {
        Pause Bid;
        Pause Widow;
        // Used for the discard, the final bid and the play of a card.
        Pause Other;
    };

protected:
    explicit TimedBot(Pauses pauses) : _pauses(pauses) {}

    // Asked for at each decision; the strategy must live at least until the decision is made.
    virtual const BotStrategy& Strategy() const = 0;

private:
    void DeclareMethods(platform::MethodTable& methods) const override;
    void Schedule(std::string_view step, Pause pause);
    void Decide(BotMove (BotStrategy::*decision)(const GameCommand&) const);

    // The steps take no arguments, so that they can be registered and started by name; the state
    // comes from the stored turn.
    void MakeBid() { Decide(&BotStrategy::MakeBid); }
    void MakeTakeWidow() { Decide(&BotStrategy::MakeTakeWidow); }
    void MakeDiscard() { Decide(&BotStrategy::MakeDiscard); }
    void MakeFinalBid() { Decide(&BotStrategy::MakeFinalBid); }
    void MakePlay() { Decide(&BotStrategy::MakePlay); }

    Pauses _pauses;
};

} // namespace qv
