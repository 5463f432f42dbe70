#pragma once

#include "engine/cards/CardBuffer.h"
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

    // The same, held in place.
    static CardBuffer HandOf(CardSpan cards, int position);
    static CardBuffer WidowOf(CardSpan cards);
    static CardBuffer TableOf(CardSpan cards);

    // The list's own cards.
    static std::vector<CardValue*> GetHands(std::span<CardValue> cards);

    static int RanksCount(CardSpan cards, CardRank rank);
    static int TableCount(CardSpan cards);

    // The first match in the list, or null.
    static const CardValue* Find(CardSpan cards, CardRank rank, CardSuit suit);
    static const CardValue* FindById(CardSpan cards, std::string_view id);

    // Copies of the cards that `keep` accepts, without the bots' hints.
    template <class Keep>
    static CardBuffer Select(CardSpan cards, Keep keep) {
        CardBuffer kept;
        kept.AppendIf(cards, keep);
        return kept;
    }

    template <class Keep>
    static CardList Filter(CardSpan cards, Keep keep) {
        const CardBuffer kept = Select(cards, keep);
        return CardList(kept.begin(), kept.end());
    }

    static CardList OfSuit(CardSpan cards, CardSuit suit);
};

} // namespace qv
