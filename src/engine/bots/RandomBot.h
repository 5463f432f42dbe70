/*
 * Plays random choices at its own pace: about one second before a bid, about two before anything
 * else.
 */
#pragma once

#include "engine/bots/RandomStrategy.h"
#include "engine/bots/TimedBot.h"

namespace qv {

class RandomBot : public TimedBot {
public:
    RandomBot() : TimedBot({.Bid = {0.8f, 1.2f}, .Widow = {1.8f, 2.2f}, .Other = {1.8f, 2.2f}}) {}

private:
    const BotStrategy& Strategy() const override { return _strategy; }

    RandomStrategy _strategy;
};

} // namespace qv
