#pragma once

#include "engine/bots/BotStrategy.h"
#include "engine/offline/SinglePlayerGame.h"

#include <cstdint>

namespace qv::selfplay {

// Hears of every move of a game.
class Observer {
public:
    virtual ~Observer() = default;

    virtual void BeforeMove(const GameCommand& /*state*/, const BotMove& /*move*/) {}
    virtual void AfterMove(const GameCommand& /*state*/) {}

    // Also after a surrender.
    virtual void DealScored(const GameCommand& /*state*/) {}
};

// The low six bits choose the options, so any 64 seeds in a row cover every combination.
GameRules RulesOfSeed(std::uint64_t seed);

// One offline game with the same strategy in all seats, at full speed. The seed decides all of it.
class SelfPlay {
public:
    SelfPlay(std::uint64_t seed, const BotStrategy& strategy, Observer& observer);

    // Plays one deal to its score, through any retakes, and saves as the server does. False once the game is over.
    bool PlayDeal();

    const GameCommand& State() const { return _game.State; }

private:
    enum class Outcome { GoesOn, Retake, Scored };

    Outcome PlayCardsDealt();
    Outcome Move(const BotMove& move);
    Outcome Apply(const BotMove& move);

    const BotStrategy& _strategy;
    Observer& _observer;
    SinglePlayerGame _game;
};

} // namespace qv::selfplay
