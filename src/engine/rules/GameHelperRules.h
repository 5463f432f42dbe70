#pragma once

#include "engine/cards/CardBuffer.h"
#include "engine/cards/CardValue.h"
#include "engine/model/GameCommand.h"

#include <array>

namespace qv {

// Points, marriages, the cards a seat may play, and who wins a trick. A returned pointer is into the given list.
class GameHelperRules {
public:
    static constexpr int FirstBid = 100;
    static constexpr int GoldenBid = 120;
    static constexpr int BidStep = 5;
    static constexpr int GoldenDeals = 3;
    static constexpr int AceCount = 4;

    static int CardsPoints(CardSpan cards);

    // Spades 40, clubs 60, diamonds 80, hearts 100.
    static int MarriagePoints(CardSuit suit);
    static constexpr int AceMarriagePoints() { return 200; }
    static constexpr int PosiblePointsWithoutMarriage() { return 120; }
    static int PosibleMarriagePoints(const GameCommand& state, CardSpan hand);
    static int PosibleMarriagePoints(const GameCommand& state, int pos);

    // Queen then king of each marriage in the hand: hearts, diamonds, spades, clubs.
    static CardList FilterMarriages(CardSpan hand);

    // Scores the marriage, if any, that the one card on the table declares, and sets the trump.
    static void CheckFirstCardForMarriage(GameCommand& state);

    static bool IsFirstCardOnTable(const GameCommand& state);
    static bool IsTableFull(const GameCommand& state);

    // Follow suit, else trump, else anything. Only the trump's master may lead it while holding other cards.
    static CardList FindValidCards(CardSpan cards, CardSuit trumpSuit, int trumpMaster, int position);
    static CardBuffer ValidCards(CardSpan cards, CardSuit trumpSuit, int trumpMaster, int position);

    // For a table of one or two cards; null for an empty or a full one.
    static const CardValue* FindFirstCardOnTable(CardSpan table);
    static bool IsPrevCardExists(CardSpan table, const CardValue& card);

    // The cards in playing order; null for a seat that has not played.
    static std::array<const CardValue*, SeatCount> SortTable(CardSpan table, int firstPos);
    static bool IsCoverWonCard(const CardValue& wonCard, const CardValue& otherCard, CardSuit trumpSuit);

    // `firstPos` itself when the table is empty.
    static int FindWonPos(CardSpan table, int firstPos, CardSuit trumpSuit);
};

} // namespace qv
