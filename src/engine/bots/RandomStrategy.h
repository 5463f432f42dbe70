#pragma once

#include "engine/bots/BotStrategy.h"

namespace qv {

// Any legal choice, each as likely. It never retakes or surrenders.
class RandomStrategy : public BotStrategy {
public:
    BotMove MakeBid(const GameCommand& state) const override;
    BotMove MakeTakeWidow(const GameCommand& state) const override;
    BotMove MakeDiscard(const GameCommand& state) const override;
    BotMove MakeFinalBid(const GameCommand& state) const override;
    BotMove MakePlay(const GameCommand& state) const override;
};

} // namespace qv
