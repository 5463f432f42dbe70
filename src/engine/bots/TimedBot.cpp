/*
 * Puts a random pause between being asked for a move and answering. Each wait method first stores
 * the turn through the base class and then schedules a step by name; when the pause ends, the step
 * asks the strategy and hands its move to Answer. At most one step is pending.
 */
#include "engine/bots/TimedBot.h"

#include "platform/base/Random.h"

namespace qv {

void TimedBot::WaitForBid(const GameCommand& state, BidCallback bid, RetakeCallback retake) {
    // Stored before scheduling, so that the step finds this turn's state and callbacks when it
    // runs.
    BotBehaviour::WaitForBid(state, std::move(bid), std::move(retake));
    Schedule("MakeBid", _pauses.Bid);
}

void TimedBot::WaitForTakeWidow(const GameCommand& state, Action takeWidow, Action surrender, RetakeCallback retake) {
    BotBehaviour::WaitForTakeWidow(state, std::move(takeWidow), std::move(surrender), std::move(retake));
    Schedule("MakeTakeWidow", _pauses.Widow);
}

void TimedBot::WaitForDiscard(const GameCommand& state, DiscardCallback discard, RetakeCallback retake) {
    BotBehaviour::WaitForDiscard(state, std::move(discard), std::move(retake));
    Schedule("MakeDiscard", _pauses.Other);
}

void TimedBot::WaitForFinalBid(const GameCommand& state, BidCallback finalBid, Action surrender,
                               RetakeCallback retake) {
    BotBehaviour::WaitForFinalBid(state, std::move(finalBid), std::move(surrender), std::move(retake));
    Schedule("MakeFinalBid", _pauses.Other);
}

void TimedBot::WaitForPlay(const GameCommand& state, PlayCallback play) {
    BotBehaviour::WaitForPlay(state, std::move(play));
    Schedule("MakePlay", _pauses.Other);
}

// Steps are scheduled by name, so each name here must match the one passed to Schedule.
void TimedBot::DeclareMethods(platform::MethodTable& methods) const {
    BotBehaviour::DeclareMethods(methods);
    methods.Add("MakeBid", &TimedBot::MakeBid);
    methods.Add("MakeTakeWidow", &TimedBot::MakeTakeWidow);
    methods.Add("MakeDiscard", &TimedBot::MakeDiscard);
    methods.Add("MakeFinalBid", &TimedBot::MakeFinalBid);
    methods.Add("MakePlay", &TimedBot::MakePlay);
}

void TimedBot::Schedule(std::string_view step, Pause pause) {
    // A new turn replaces a decision that is still pending, which would otherwise answer as well.
    StopTimer();
    Invoke(step, platform::Random::Range(pause.Min, pause.Max));
}

// Calling through the member pointer still dispatches virtually, so the derived strategy's
// override runs. Before the first turn there is no state and nothing happens.
void TimedBot::Decide(BotMove (BotStrategy::*decision)(const GameCommand&) const) {
    if (const GameCommand* state = State())
        Answer((Strategy().*decision)(*state));
}

} // namespace qv
