#pragma once

#include "engine/cards/CardValue.h"

#include <span>

namespace qv {

// The card heuristics that the bots share. `cards` is the whole deal, `pos` the bot's seat and `validCards` what it
// may play now. A returned pointer is into the given list: the first of equals, or null for an empty list.
class BotHelper {
public:
    static void ClearTakeProbability(std::span<CardValue> cards);

    // Marks the hand's marriages and its sure or likely tricks.
    static void ProcessTakeProbability(std::span<CardValue> hand);

    // The cards that nothing in the other hands or on the table beats, when the bot leads.
    static CardList FilterTakeFirstCardForHandsAndTable(CardSpan validCards, CardSpan cards, int pos,
                                                        CardSuit trumpSuit);

    // The cards that win the trick when the bot plays last.
    static CardList FilterTakeTableCards(CardSpan validCards, CardSpan cards, int pos, CardSuit trumpSuit,
                                         const CardValue& firstTableCard);

    // The cards that beat the lead and that nothing in the other hands beats, when the bot plays second.
    static CardList FilterTakeTableAndHandsCards(CardSpan validCards, CardSpan cards, int pos, CardSuit trumpSuit,
                                                 const CardValue& firstTableCard);

    static const CardValue* MaxByRank(CardSpan cards);
    static const CardValue* MinByRank(CardSpan cards);
    static const CardValue* MaxBySuit(CardSpan cards);

    // The valid card to throw away: the lowest that is no trump, no top card, no guarded ten and no guard of one.
    static const CardValue* MinCard(CardSpan cards, int pos, CardSpan validCards, CardSuit trumpSuit);
};

} // namespace qv
