#pragma once

#include "engine/bots/BotMove.h"
#include "engine/model/GameCommand.h"

namespace qv {

// How a bot answers each kind of turn for the awaited seat. Plain logic: it needs no scene and keeps nothing.
class BotStrategy {
public:
    virtual ~BotStrategy() = default;

    virtual BotMove MakeBid(const GameCommand& state) const = 0;
    virtual BotMove MakeTakeWidow(const GameCommand& state) const = 0;
    virtual BotMove MakeDiscard(const GameCommand& state) const = 0;
    virtual BotMove MakeFinalBid(const GameCommand& state) const = 0;
    virtual BotMove MakePlay(const GameCommand& state) const = 0;

protected:
    // The first card goes to the lower-numbered opponent.
    static moves::Discard GiveAway(int pos, CardValue first, CardValue second) {
        first.SetStatus(pos == 1 ? 2 : 1);
        second.SetStatus(pos == 3 ? 2 : 3);
        return {{first.Clone(), second.Clone()}};
    }
};

} // namespace qv
