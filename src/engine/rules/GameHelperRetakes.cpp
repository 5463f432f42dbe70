/*
 * Works out which retakes each seat may ask for and collects their names in `RetakeAllowed`. There
 * is a check for each of three stages: bidding, widow and final bid. The bidding and final-bid
 * checks start from an empty map and can be repeated as the state changes, while the widow check
 * adds to what is there, so `CleanRetake` should come before it.
 */
#include "engine/rules/GameHelper.h"

#include "engine/model/RetakeRules.h"
#include "engine/rules/GameHelperCards.h"
#include "engine/rules/GameHelperRules.h"

#include <array>

namespace qv {

using enum CardRank;

namespace {

// Both limits are inclusive: 12 points in a hand still qualify, 13 do not.
constexpr int WeakHandPoints = 12;
constexpr int WeakWidowPoints = 4;

void Offer(GameCommand& state, int seat, const RetakeRule& rule, bool applies) {
    // `rule.Option` points to the member of `GameRules` that switches this retake on. The seat's
    // entry is touched only when something is offered.
    if (applies && state.GameRules.*rule.Option)
        state.RetakeAllowed[seat].emplace_back(rule.Name);
}

// The hand rules of the bidding and of the final bid differ only in how many nines it takes.
void OfferForHand(GameCommand& state, int seat, const RetakeRule& ninesRule, int nines) {
    const CardBuffer hand = GameHelperCards::HandOf(state.Cards, seat);
    Offer(state, seat, RetakeRules::HandLess13, GameHelperRules::CardsPoints(hand) <= WeakHandPoints);
    Offer(state, seat, ninesRule, GameHelperCards::RanksCount(hand, rank_9) >= nines);
    Offer(state, seat, RetakeRules::Hand4Jack, GameHelperCards::RanksCount(hand, rank_J) >= 4);
}

} // namespace

void GameHelper::CleanRetake(GameCommand& state) {
    state.RetakeAllowed.clear();
    // The checks clear only the offers; the chosen rule is reset here alone.
    state.RetakeRule.reset();
}

void GameHelper::CheckRetakeBidding(GameCommand& state) {
    state.RetakeAllowed.clear();
    for (int seat = 1; seat <= state.TableSize; ++seat) {
        const int bid = SeatValue(state.Bids, seat);
        // A seat that has raised or passed loses the offer. In a golden deal the opener bids 120
        // and the others have passed, so no seat qualifies.
        if (bid == GameHelperRules::FirstBid || bid == GameCommand::NoBid)
            OfferForHand(state, seat, RetakeRules::Hand3Nines, 3);
    }
}

void GameHelper::CheckRetakeTakeWidow(GameCommand& state) {
    // Must run before `WidowToHand`: afterwards no card has the widow status, and an empty widow
    // counts 0 points, which meets the first test.
    const CardBuffer widow = GameHelperCards::WidowOf(state.Cards);
    Offer(state, state.WaitFor, RetakeRules::WidowLess5, GameHelperRules::CardsPoints(widow) <= WeakWidowPoints);
    Offer(state, state.WaitFor, RetakeRules::Widow3Nines, GameHelperCards::RanksCount(widow, rank_9) >= 3);
    Offer(state, state.WaitFor, RetakeRules::Widow3Jack, GameHelperCards::RanksCount(widow, rank_J) >= 3);
}

// A seat is judged until it plays its first card.
void GameHelper::CheckRetakeFinalBid(GameCommand& state) {
    state.RetakeAllowed.clear();
    std::array<int, CardStatus::Widow> held{};
    for (const CardValue& card : state.Cards)
        if (CardStatus::IsHand(card.Status()))
            ++held[card.Status()];
    for (int seat = 1; seat <= state.TableSize && seat < CardStatus::Widow; ++seat)
        if (held[seat] == GameHelperCards::PlayHandSize)
            OfferForHand(state, seat, RetakeRules::Hand4NinesFinal, 4);
}

} // namespace qv
