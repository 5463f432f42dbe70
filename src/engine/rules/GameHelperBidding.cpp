/*
 * Builds the deck and carries a deal from its reset through the bidding to the widow, the discard
 * and the final bid. The steps communicate only through `GameCommand`, mainly `WaitFor`, `Bids`
 * and the statuses in `Cards`. `InitWaitForBids` must precede `InitBids`, which reads the opener
 * and the golden flag it sets. After the bidding, `SetWaitForDiscard` points `WaitFor` at the
 * remaining bidder, and `WidowToHand` and `BidsAvailableFinalBid` then work for that seat.
 */
#include "engine/rules/GameHelper.h"

#include "engine/rules/GameHelperCards.h"
#include "engine/rules/GameHelperRules.h"

namespace qv {

using Rules = GameHelperRules;

namespace {

bool IsGoldenDeal(const GameCommand& state) {
    return state.GameRules.HasGoldenRound() && state.GamePhase < Rules::GoldenDeals;
}

// All that the awaited seat could take with its hand.
int BidLimit(const GameCommand& state) {
    // A hand with king and queen of hearts gives 100 + 120 = 220; without a marriage the limit is
    // 120.
    return Rules::PosibleMarriagePoints(state, state.WaitFor) + Rules::PosiblePointsWithoutMarriage();
}

void AppendBids(std::vector<int>& bids, int first, int limit) {
    for (int bid = first; bid <= limit; bid += Rules::BidStep)
        bids.push_back(bid);
}

} // namespace

// The deck is built once and each call returns a copy that the caller may shuffle. The id is the
// number of cards already added, so the ids run from "0" and are unique.
CardList GameHelper::MakeDeck() {
    static const CardList deck = [] {
        using enum CardRank;
        CardList cards;
        cards.reserve(GameHelperCards::DeckSize);
        for (const CardRank rank : {rank_9, rank_J, rank_Q, rank_K, rank_10, rank_A})
            for (const CardSuit suit : AllSuits)
                cards.emplace_back(std::to_string(cards.size()), CardStatus::Deck, rank, suit);
        return cards;
    }();
    return deck;
}

void GameHelper::CleanForNextDeal(GameCommand& state) {
    state.WaitFor = 0;
    state.Bids.clear();
    state.RetakeAllowed.clear();
    // `SetWaitForPlay` and `CheckFirstCardForMarriage` take an empty `WonList` as the first trick,
    // so a leftover winner would misdirect the new deal.
    state.WonList.clear();
    state.Takens = ZeroForEachSeat();
    state.TrumpSuit = CardSuit::suit_I;
    state.TrumpMaster = 0;
    state.PrevTable.clear();
    state.LastFirstCardId.clear();
    state.LastFirstCardPos = -1;
}

void GameHelper::InitWaitForBids(GameCommand& state) {
    // The opener moves on one seat with each phase: with leader 1, phases 0, 1 and 2 give seats 2,
    // 3 and 1.
    state.WaitFor = NormPosition(state.GamePhase + state.GameLeader + 1);
    state.GoldenRound = IsGoldenDeal(state);
    state.GoldenPlayer = state.GoldenRound ? state.WaitFor : 0;
}

void GameHelper::InitBids(GameCommand& state) {
    // In a golden deal the others start as passed, so at a table of three `CheckBids` is true at
    // once.
    const int opening = state.GoldenRound ? Rules::GoldenBid : Rules::FirstBid;
    const int others = state.GoldenRound ? GameCommand::Pass : GameCommand::NoBid;
    for (int seat = 1; seat <= state.TableSize; ++seat)
        state.Bids[seat] = seat == state.WaitFor ? opening : others;
}

void GameHelper::NextWaitForBid(GameCommand& state) {
    // The last step comes back to the awaited seat itself, which stays if all others have passed.
    // `WaitFor` is also unchanged when everyone has passed.
    for (int step = 1; step <= state.TableSize; ++step) {
        const int seat = NormPosition(state.WaitFor + step);
        if (SeatValue(state.Bids, seat) != GameCommand::Pass) {
            state.WaitFor = seat;
            return;
        }
    }
}

int GameHelper::TopBid(const GameCommand& state) {
    int top = GameCommand::NoBid;
    for (const auto& [seat, bid] : state.Bids)
        top = std::max(top, bid);
    return top;
}

void GameHelper::BidsAvailable(GameCommand& state) {
    if (IsGoldenDeal(state)) {
        state.BidsAvailableMax = state.WaitFor == state.GoldenPlayer ? Rules::GoldenBid : GameCommand::Pass;
        state.BidsAvailable = {state.BidsAvailableMax};
        return;
    }
    const int limit = BidLimit(state);
    const int next = TopBid(state) + Rules::BidStep;
    // With a top bid of 100 and a limit of 120, the free choice is pass, 105, 110, 115 and 120,
    // while `BidsStep5` leaves pass and 105.
    state.BidsAvailable = {GameCommand::Pass};
    if (!state.GameRules.BidsStep5) {
        AppendBids(state.BidsAvailable, next, limit);
        state.BidsAvailableMax = limit;
    } else if (next <= limit) {
        state.BidsAvailable.push_back(next);
        state.BidsAvailableMax = next;
    } else {
        // The seat cannot raise, so passing is the only offer and the maximum stays at its own
        // bid.
        state.BidsAvailableMax = SeatValue(state.Bids, state.WaitFor);
    }
}

bool GameHelper::CheckBids(const GameCommand& state) {
    const auto passed = [](const auto& entry) { return entry.second == GameCommand::Pass; };
    return std::ranges::count_if(state.Bids, passed) == SeatCount - 1;
}

void GameHelper::SetWaitForDiscard(GameCommand& state) {
    // Takes the lowest seat that has not passed, which is the bid winner only once `CheckBids`
    // holds.
    for (int seat = 1; seat <= state.TableSize; ++seat) {
        if (SeatValue(state.Bids, seat) != GameCommand::Pass) {
            state.WaitFor = seat;
            return;
        }
    }
}

void GameHelper::WidowToHand(GameCommand& state) {
    // The winner now holds 7 + 3 = 10 cards; one card to each other seat brings all three to
    // `PlayHandSize`.
    for (CardValue* card : ExtractCardValuesWithStatus(state.Cards, CardStatus::Widow))
        card->SetStatus(state.WaitFor);
}

void GameHelper::DiscardToOtherHands(GameCommand& state, CardSpan discardCards) {
    for (CardValue& card : state.Cards)
        for (const CardValue& given : discardCards)
            if (card.EqualsIdentity(given))
                card.SetStatus(given.Status());
}

void GameHelper::BidsAvailableFinalBid(GameCommand& state) {
    const int bid = SeatValue(state.Bids, state.WaitFor);
    state.BidsAvailableMax = BidLimit(state);
    // The bid already made comes first and is offered even when it exceeds the limit. Passing is
    // no longer possible here.
    state.BidsAvailable = {bid};
    AppendBids(state.BidsAvailable, bid + Rules::BidStep, state.BidsAvailableMax);
}

} // namespace qv
