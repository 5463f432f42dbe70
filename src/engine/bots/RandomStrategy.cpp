/*
 * Answers each kind of turn by drawing from the choices that the state or the rules offer. The
 * list drawn from must not be empty, and a discard needs a hand of at least two cards.
 */
#include "engine/bots/RandomStrategy.h"

#include "engine/rules/GameHelperCards.h"
#include "engine/rules/GameHelperRules.h"
#include "platform/base/Random.h"

namespace qv {

namespace {

// Returns an iterator, so that the caller can also erase what was drawn. The callers dereference
// it unchecked.
template <class T>
auto Draw(const std::vector<T>& choices) {
    return choices.begin() + platform::Random::Range(0, static_cast<int>(choices.size()));
}

} // namespace

BotMove RandomStrategy::MakeBid(const GameCommand& state) const {
    return moves::Bid{*Draw(state.BidsAvailable)};
}

BotMove RandomStrategy::MakeTakeWidow(const GameCommand&) const {
    return moves::TakeWidow{};
}

BotMove RandomStrategy::MakeDiscard(const GameCommand& state) const {
    CardList hand = GameHelperCards::GetHand(state.Cards, state.WaitFor);
    const auto drawn = Draw(hand);
    // Copied before the erase, which invalidates the iterator; erasing keeps the second draw from
    // giving the same card.
    const CardValue first = *drawn;
    hand.erase(drawn);
    return GiveAway(state.WaitFor, first, *Draw(hand));
}

BotMove RandomStrategy::MakeFinalBid(const GameCommand& state) const {
    return moves::FinalBid{*Draw(state.BidsAvailable)};
}

BotMove RandomStrategy::MakePlay(const GameCommand& state) const {
    const CardList valid =
        GameHelperRules::FindValidCards(state.Cards, state.TrumpSuit, state.TrumpMaster, state.WaitFor);
    return moves::Play{*Draw(valid)};
}

} // namespace qv
