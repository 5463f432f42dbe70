/*
 * Keeps what a bot needs for one turn and turns its decision back into a call to the game. Each
 * wait method stores the address of the live state and the callbacks of that kind of turn in one
 * shared record, without deciding anything. A derived class decides later and passes its move to
 * Answer, which picks the callback by the move's type. A wait method must therefore run first, and
 * the move must be of a kind that the current turn offers.
 */
#include "engine/bots/BotBehaviour.h"

#include "platform/base/Overloaded.h"

namespace qv {

namespace {

// By value: the answer may start this bot's next turn, which replaces the stored callback while it runs.
template <class Callback, class... Args>
void Call(Callback callback, const Args&... arguments) {
    // An empty std::function throws when called, so a move whose callback was not given does
    // nothing instead.
    if (callback)
        callback(arguments...);
}

} // namespace

void BotBehaviour::WaitForBid(const GameCommand& state, BidCallback bid, RetakeCallback retake) {
    _turn->State = &state;
    _turn->Bid = std::move(bid);
    _turn->Retake = std::move(retake);
}

void BotBehaviour::WaitForTakeWidow(const GameCommand& state, Action takeWidow, Action surrender,
                                    RetakeCallback retake) {
    _turn->State = &state;
    _turn->TakeWidow = std::move(takeWidow);
    _turn->Surrender = std::move(surrender);
    _turn->Retake = std::move(retake);
}

void BotBehaviour::WaitForDiscard(const GameCommand& state, DiscardCallback discard, RetakeCallback retake) {
    _turn->State = &state;
    _turn->Discard = std::move(discard);
    _turn->Retake = std::move(retake);
}

void BotBehaviour::WaitForFinalBid(const GameCommand& state, BidCallback finalBid, Action surrender,
                                   RetakeCallback retake) {
    _turn->State = &state;
    _turn->FinalBid = std::move(finalBid);
    _turn->Surrender = std::move(surrender);
    _turn->Retake = std::move(retake);
}

void BotBehaviour::WaitForPlay(const GameCommand& state, PlayCallback play) {
    _turn->State = &state;
    _turn->Play = std::move(play);
}

void BotBehaviour::Answer(const BotMove& move) const {
    // std::visit needs a handler for each alternative, so a new kind of move in BotMove will not
    // compile until it has one here.
    std::visit(platform::Overloaded{
                   [this](const moves::Bid& bid) { Call(_turn->Bid, bid.Points); },
                   [this](const moves::TakeWidow&) { Call(_turn->TakeWidow); },
                   [this](const moves::Discard& discard) { Call(_turn->Discard, discard.Cards); },
                   [this](const moves::FinalBid& bid) { Call(_turn->FinalBid, bid.Points); },
                   [this](const moves::Play& play) { Call(_turn->Play, play.Card.Id()); },
                   [this](const moves::Surrender&) { Call(_turn->Surrender); },
                   [this](const moves::Retake& retake) { Call(_turn->Retake, retake.Position, retake.Rule); },
               },
               move);
}

} // namespace qv
