#include "selfplay/SelfPlay.h"

#include "engine/offline/OfflinePlayers.h"
#include "engine/rules/GameHelper.h"
#include "platform/base/Overloaded.h"
#include "platform/base/Random.h"

namespace qv::selfplay {

using platform::Random;

GameRules RulesOfSeed(std::uint64_t seed) {
    const auto bit = [seed](int index) { return (seed >> index & 1) != 0; };
    GameRules rules;
    rules.GoldenRound = bit(0);
    rules.BidsStep5 = bit(1);
    rules.AceMarriage = !bit(2);
    rules.Win1001 = bit(3);
    rules.AutoFall555 = !bit(4);
    rules.SurrenderType = bit(5) ? GameRules::BidAndHalf : GameRules::BoltAndHalf;
    return rules;
}

SelfPlay::SelfPlay(std::uint64_t seed, const BotStrategy& strategy, Observer& observer)
    : _strategy(strategy), _observer(observer) {
    Random::Seed(seed);
    const auto players = OfflinePlayers::GetUsers().value();
    _game.Initialize(players, OfflinePlayers::UserSeat, Random::Range(1, SeatCount + 1), RulesOfSeed(seed));
    _game.GameStart();
}

bool SelfPlay::PlayDeal() {
    _game.ReadyCards();
    while (PlayCardsDealt() == Outcome::Retake)
        _game.ReadyCardsRetake();
    _observer.DealScored(State());
    if (GameHelper::IsGameDone(State())) {
        _game.DeleteGame();
        _game.GameDone();
        return false;
    }
    _game.SaveGame();
    return true;
}

SelfPlay::Outcome SelfPlay::PlayCardsDealt() {
    _game.GetDeal();
    Outcome outcome = Outcome::GoesOn;
    while (outcome == Outcome::GoesOn && !GameHelper::CheckBids(State()))
        outcome = Move(_strategy.MakeBid(_game.WaitForBid()));
    if (outcome == Outcome::GoesOn)
        outcome = Move(_strategy.MakeTakeWidow(_game.WaitForTakeWidow()));
    if (outcome == Outcome::GoesOn)
        outcome = Move(_strategy.MakeDiscard(_game.WaitForDiscard()));
    if (outcome == Outcome::GoesOn)
        outcome = Move(_strategy.MakeFinalBid(_game.WaitForFinalBid()));
    while (outcome == Outcome::GoesOn)
        outcome = Move(_strategy.MakePlay(_game.WaitForPlay()));
    return outcome;
}

SelfPlay::Outcome SelfPlay::Move(const BotMove& move) {
    _observer.BeforeMove(State(), move);
    const Outcome outcome = Apply(move);
    _observer.AfterMove(State());
    return outcome;
}

SelfPlay::Outcome SelfPlay::Apply(const BotMove& move) {
    Outcome outcome = Outcome::GoesOn;
    std::visit(platform::Overloaded{
                   [&](const moves::Bid& bid) { _game.PeformBid(bid.Points); },
                   [&](const moves::TakeWidow&) { _game.PerformTakeWidow(); },
                   [&](const moves::Discard& discard) { _game.PerformDiscard(discard.Cards); },
                   [&](const moves::FinalBid& bid) { _game.PeformFinalBid(bid.Points); },
                   [&](const moves::Play& play) {
                       _game.PerformPlay(play.Card.Id());
                       if (GameHelper::IsOutOfPlayCards(State())) {
                           _game.Results();
                           outcome = Outcome::Scored;
                       }
                   },
                   [&](const moves::Surrender&) {
                       _game.PeformSurrender();
                       outcome = Outcome::Scored;
                   },
                   [&](const moves::Retake& retake) {
                       _game.PerformRetake(retake.Position, retake.Rule);
                       outcome = Outcome::Retake;
                   },
               },
               move);
    return outcome;
}

} // namespace qv::selfplay
