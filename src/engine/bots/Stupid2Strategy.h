#pragma once

#include "engine/bots/BotStrategy.h"

namespace qv {

// Fixed heuristics over the bot's hand, the widow and, since it reads the whole state, the other hands.
class Stupid2Strategy final : public BotStrategy {
public:
    BotMove MakeBid(const GameCommand& state) const override;
    BotMove MakeTakeWidow(const GameCommand& state) const override;
    BotMove MakeDiscard(const GameCommand& state) const override;
    BotMove MakeFinalBid(const GameCommand& state) const override;
    BotMove MakePlay(const GameCommand& state) const override;

private:
    static CardValue MakePlayFirst(const GameCommand& state, CardSpan valid);
    static CardValue MakePlayNotFirst(const GameCommand& state, CardSpan valid, CardSpan table);

    // The suit that the bot led to the previous trick; none if another seat led.
    static CardSuit GetLastSuit(const GameCommand& state);
};

} // namespace qv
