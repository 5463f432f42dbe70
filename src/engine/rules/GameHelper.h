#pragma once

#include "engine/cards/CardValue.h"
#include "engine/model/GameCommand.h"
#include "platform/base/Random.h"

#include <algorithm>
#include <array>
#include <concepts>
#include <utility>
#include <vector>

namespace qv {

// The steps of a deal. Each changes one `GameCommand` in place and checks no move; `SinglePlayerGame` knows their
// order.
class GameHelper {
public:
    static constexpr int ShuffleSwaps = 150;

    // Any number from 0 as a seat 1 to 3, so the seat after s is `NormPosition(s + 1)`.
    static constexpr int NormPosition(int p) { return (p % SeatCount + 2) % SeatCount + 1; }

    // The seat in a hand, table or taken status.
    static constexpr int NormStatus(int status) { return NormPosition(status % 10); }

    // The list's own cards.
    static std::vector<CardValue*> ExtractCardValuesWithStatus(std::span<CardValue> cards, int status);
    static const CardValue* GetFirstCardWithStatus(CardSpan cards, int status);

    // The deal and the bidding.

    static CardList MakeDeck();

    // Each swap draws its two places in turn; they are drawn a block at a time.
    template <class Card>
    static void ShuffleCards(std::vector<Card>& deck, int iterations) {
        constexpr int block = 64;
        const int count = static_cast<int>(deck.size());
        std::array<int, 2 * block> places;
        for (int done = 0; count > 1 && done < iterations; done += block) {
            const int swaps = std::min(block, iterations - done);
            platform::Random::Range(0, count, std::span(places).first(2 * swaps));
            for (int n = 0; n < swaps; ++n)
                std::swap(deck[places[2 * n]], deck[places[2 * n + 1]]);
        }
    }

    static void CleanForNextDeal(GameCommand& state);
    static void IncGamePhase(GameCommand& state) { ++state.GamePhase; }
    static void InitWaitForBids(GameCommand& state);
    static void InitBids(GameCommand& state);
    static void NextWaitForBid(GameCommand& state);
    static void UpdateMoveTime(GameCommand& state);
    static void BidsAvailable(GameCommand& state);
    static void SetBid(GameCommand& state, int bid) { state.Bids[state.WaitFor] = bid; }
    static int TopBid(const GameCommand& state);

    // Whether the bidding is over.
    static bool CheckBids(const GameCommand& state);

    // The widow, the discard and the final bid.

    static void SetWaitForDiscard(GameCommand& state);
    static void WidowToHand(GameCommand& state);

    // Each given card carries the receiving seat as its status.
    static void DiscardToOtherHands(GameCommand& state, CardSpan discardCards);
    static void BidsAvailableFinalBid(GameCommand& state);
    static void UpdateCardsLists(GameCommand& state) { state.FillStatusLists(); }

    // Hides, in the status lists, what the local seat may not see.
    static void UpdateCardsListsAndHide(GameCommand& state);

    // Retakes.

    static void CleanRetake(GameCommand& state);
    static void CheckRetakeBidding(GameCommand& state);
    static void CheckRetakeTakeWidow(GameCommand& state);
    static void CheckRetakeFinalBid(GameCommand& state);

    // The play and the end of the game.

    static void SetWaitForPlay(GameCommand& state);
    static void SaveLastFirstCardOnTable(GameCommand& state, std::string_view cardId);
    static void PlayCardToTable(GameCommand& state, std::string_view cardId);
    static void AppendWon(GameCommand& state);
    static void TableToTaken(GameCommand& state);
    static bool IsOutOfPlayCards(const GameCommand& state);
    static bool IsGameDone(const GameCommand& state) { return state.ScoreList.Complete; }
    static void CalcResult(GameCommand& state);

    // The first played of the one or two cards on the table; null for none or three.
    static const CardValue* CalcFirstDroppedOnTableCardPosition(CardSpan cards);

    // The order of a hand, for card values and for handles to card objects that have `Value()`.

    // In the direction that the user has chosen.
    template <class Card>
    static std::vector<Card> SortCards(std::vector<Card> cards, CardSuit trumpSuit) {
        return IsSortingReversed() ? SortCardsInv(std::move(cards), trumpSuit)
                                   : SortCardsDirect(std::move(cards), trumpSuit);
    }

    // The trump, then hearts, diamonds, clubs and spades, each from the ace down. Other cards are left out.
    template <class Card>
    static std::vector<Card> SortCardsDirect(std::vector<Card> cards, CardSuit trumpSuit) {
        using enum CardSuit;
        SortCardValuesByRank(cards);
        std::vector<Card> sorted;
        const auto append = [&](CardSuit suit) {
            for (const Card& card : cards)
                if (ValueOf(card).Suit() == suit)
                    sorted.push_back(card);
        };
        append(trumpSuit);
        for (const CardSuit suit : {suit_H, suit_D, suit_C, suit_S})
            if (suit != trumpSuit)
                append(suit);
        return sorted;
    }

    template <class Card>
    static std::vector<Card> SortCardsInv(std::vector<Card> cards, CardSuit trumpSuit) {
        cards = SortCardsDirect(std::move(cards), trumpSuit);
        std::ranges::reverse(cards);
        return cards;
    }

    template <class Card>
    static std::vector<Card>& SortCardValuesByRank(std::vector<Card>& cards) {
        std::ranges::stable_sort(cards, std::greater{}, [](const Card& card) { return ValueOf(card).Rank(); });
        return cards;
    }

private:
    static bool IsSortingReversed();

    // A handle whose card has no value counts as a hidden card.
    template <class Card>
    static CardValue ValueOf(const Card& card) {
        if constexpr (std::same_as<Card, CardValue>)
            return card;
        else if constexpr (requires { card->Value().has_value(); })
            return card->Value().value_or(HiddenCard);
        else
            return card->Value();
    }

    static inline const CardValue HiddenCard{"", 0, CardRank::rank_I, CardSuit::suit_I};
};

} // namespace qv
