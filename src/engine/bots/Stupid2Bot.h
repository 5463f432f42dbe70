#pragma once

#include "engine/bots/Stupid2Strategy.h"
#include "engine/bots/TimedBot.h"

namespace qv {

// The bot of offline games.
class Stupid2Bot : public TimedBot {
public:
    // The pace that the tables' animations are timed for; the back end's bots keep it too.
    static constexpr Pauses Pace = {.Bid = {0.8f, 1.2f}, .Widow = {2.0f, 2.4f}, .Other = {1.3f, 1.6f}};

    Stupid2Bot() : TimedBot(Pace) {}

private:
    const BotStrategy& Strategy() const override { return _strategy; }

    Stupid2Strategy _strategy;
};

} // namespace qv
