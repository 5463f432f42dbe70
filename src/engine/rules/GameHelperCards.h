#pragma once

#include "engine/cards/CardValue.h"
#include "engine/model/GameCommand.h"

#include <algorithm>
#include <vector>

namespace qv {

// The deal, and selections from a list of cards. Every result keeps the order of the list.
class GameHelperCards {
public:
    static constexpr int DeckSize = 24;
    static constexpr int DealtHandSize = 7;
    static constexpr int PlayHandSize = 8;

    // Seven cards to each seat in turn and three to the widow, by their place in `Cards`.
    static void SetDeal(GameCommand& state);

    // Copies.
    static CardList GetHand(CardSpan cards, int position, bool hide = false);
    static CardList GetWidow(CardSpan cards);
    static CardList GetTable(CardSpan cards);

    // The list's own cards.
    static std::vector<CardValue*> GetHands(std::span<CardValue> cards);

    static int RanksCount(CardSpan cards, CardRank rank);
    static int TableCount(CardSpan cards);

    // The first match in the list, or null.
    static const CardValue* Find(CardSpan cards, CardRank rank, CardSuit suit);
    static const CardValue* FindById(CardSpan cards, std::string_view id);

    // Copies of the cards that `keep` accepts.
    template <class Keep>
    static CardList Filter(CardSpan cards, Keep keep) {
        // A copy of the whole list is one block of bytes; dropping from it beats growing a list card by card.
        CardList kept(cards.begin(), cards.end());
        std::erase_if(kept, [&](const CardValue& card) { return !keep(card); });
        for (CardValue& card : kept)
            card.ClearHints();
        return kept;
    }

    static CardList OfSuit(CardSpan cards, CardSuit suit);
};

} // namespace qv
