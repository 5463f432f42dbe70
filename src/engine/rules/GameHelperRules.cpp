/*
 * Answers the rule questions of the play: what cards and marriages are worth, which cards a seat
 * may put down and who takes the trick. Playing order is not stored; it is rebuilt from the seats
 * in the table statuses. `ValidCards` finds the lead that way and narrows the hand step by step,
 * while `FindWonPos` walks the table from the leading seat. Apart from
 * `CheckFirstCardForMarriage`, which changes points and trump, the functions only read the state.
 */
#include "engine/rules/GameHelperRules.h"

#include "core/records/ClampedSum.h"
#include "engine/rules/GameHelper.h"
#include "engine/rules/GameHelperCards.h"

#include <algorithm>

namespace qv {

using enum CardRank;
using enum CardSuit;

namespace {

bool HoldsMarriage(CardSpan hand, CardSuit suit) {
    return GameHelperCards::Find(hand, rank_K, suit) && GameHelperCards::Find(hand, rank_Q, suit);
}

// As `FindFirstCardOnTable` of the table alone, since only the cards on the table have table statuses.
const CardValue* FirstOnTable(CardSpan cards) {
    for (const CardValue& card : cards)
        if (CardStatus::IsTable(card.Status()) && !GameHelperRules::IsPrevCardExists(cards, card))
            return &card;
    return nullptr;
}

// Narrows the hand to the cards that `keep` accepts, unless there are none.
template <class Keep>
bool NarrowTo(CardBuffer& hand, Keep keep) {
    // The false result leaves the hand untouched and lets `ValidCards` try the next rule.
    if (std::ranges::none_of(hand, keep))
        return false;
    hand.EraseIf([&](const CardValue& card) { return !keep(card); });
    return true;
}

} // namespace

int GameHelperRules::CardsPoints(CardSpan cards) {
    int points = 0;
    // The numeric value of a rank is its points.
    for (const CardValue& card : cards)
        points += static_cast<int>(card.Rank());
    return points;
}

int GameHelperRules::MarriagePoints(CardSuit suit) {
    // Spades are 1 in this order, giving 20 + 20 = 40, and hearts 4, giving 80 + 20 = 100. A suit
    // outside the four gives 0.
    return suit >= suit_S && suit <= suit_H ? 20 * static_cast<int>(suit) + 20 : 0;
}

int GameHelperRules::PosibleMarriagePoints(const GameCommand& state, CardSpan hand) {
    int points = 0;
    for (const CardSuit suit : AllSuits)
        if (HoldsMarriage(hand, suit))
            points += MarriagePoints(suit);
    // Added on top of the suit marriages, and only if the game rules allow it: four aces alone
    // make 200.
    if (state.GameRules.AceMarriage && GameHelperCards::RanksCount(hand, rank_A) == AceCount)
        points += AceMarriagePoints();
    return points;
}

int GameHelperRules::PosibleMarriagePoints(const GameCommand& state, int pos) {
    return PosibleMarriagePoints(state, GameHelperCards::HandOf(state.Cards, pos));
}

CardList GameHelperRules::FilterMarriages(CardSpan hand) {
    CardList marriages;
    for (const CardSuit suit : {suit_H, suit_D, suit_S, suit_C})
        if (HoldsMarriage(hand, suit))
            for (const CardRank rank : {rank_Q, rank_K})
                marriages.push_back(*GameHelperCards::Find(hand, rank, suit));
    return marriages;
}

void GameHelperRules::CheckFirstCardForMarriage(GameCommand& state) {
    // No marriage can be declared in the first trick, since a seat must have won one before.
    if (state.WonList.empty())
        return;
    // The last winner leads the next trick, so its table card is the lead. Call this once per
    // trick, right after the lead: a second call would add the points again.
    const int seat = state.WonList.back();
    const CardValue* lead = GameHelper::GetFirstCardWithStatus(state.Cards, CardStatus::Table + seat);
    if (!lead)
        return;

    const CardBuffer hand = GameHelperCards::HandOf(state.Cards, seat);
    const auto declare = [&](int points, CardSuit trump) {
        state.Takens[seat] = ClampedSum({state.Takens[seat], points});
        state.TrumpMaster = seat;
        state.TrumpSuit = trump;
    };
    if (lead->Rank() == rank_Q || lead->Rank() == rank_K) {
        // The partner must still be in the hand; the led card itself has already moved to the
        // table.
        if (GameHelperCards::Find(hand, lead->Rank() == rank_Q ? rank_K : rank_Q, lead->Suit()))
            declare(MarriagePoints(lead->Suit()), lead->Suit());
    } else if (lead->Rank() == rank_A && state.GameRules.AceMarriage &&
               GameHelperCards::RanksCount(hand, rank_A) == AceCount - 1) {
        // One ace is on the table, hence three in the hand. The trump becomes `suit_I`, so none of
        // the four suits is trump afterwards.
        declare(AceMarriagePoints(), suit_I);
    }
}

bool GameHelperRules::IsFirstCardOnTable(const GameCommand& state) {
    return GameHelperCards::TableCount(state.Cards) == 1;
}

bool GameHelperRules::IsTableFull(const GameCommand& state) {
    return GameHelperCards::TableCount(state.Cards) >= state.TableSize;
}

CardList GameHelperRules::FindValidCards(CardSpan cards, CardSuit trumpSuit, int trumpMaster, int position) {
    const CardBuffer valid = ValidCards(cards, trumpSuit, trumpMaster, position);
    return CardList(valid.begin(), valid.end());
}

CardBuffer GameHelperRules::ValidCards(CardSpan cards, CardSuit trumpSuit, int trumpMaster, int position) {
    // `cards` must be the whole list, as both the hand and the table are read from it. With hearts
    // led and spades as trump, a hand of a club and a spade may play only the spade; without the
    // spade the club is allowed.
    CardBuffer hand = GameHelperCards::HandOf(cards, position);
    const auto isTrump = [trumpSuit](const CardValue& card) { return card.Suit() == trumpSuit; };
    if (const CardValue* first = FirstOnTable(cards)) {
        if (!NarrowTo(hand, [first](const CardValue& card) { return card.Suit() == first->Suit(); }))
            NarrowTo(hand, isTrump);
    } else if (trumpMaster != position) {
        // A seat that holds nothing but trumps keeps them all, so it can always lead. A full table
        // has no first card and is also treated as a lead, so the trick should be taken first.
        NarrowTo(hand, [&](const CardValue& card) { return !isTrump(card); });
    }
    return hand;
}

const CardValue* GameHelperRules::FindFirstCardOnTable(CardSpan table) {
    // Expects table cards only; any other card has no predecessor here and would be returned.
    for (const CardValue& card : table)
        if (!IsPrevCardExists(table, card))
            return &card;
    return nullptr;
}

bool GameHelperRules::IsPrevCardExists(CardSpan table, const CardValue& card) {
    if (card.Status() <= CardStatus::Table || card.Status() > CardStatus::Table + SeatCount)
        return false;
    // Seats form a circle, so the seat before 1 is 3.
    const int previous = GameHelper::NormPosition(card.Status() - CardStatus::Table - 1);
    return GameHelper::GetFirstCardWithStatus(table, CardStatus::Table + previous) != nullptr;
}

// A first seat of 3 gives the order 3, 1, 2.
std::array<const CardValue*, SeatCount> GameHelperRules::SortTable(CardSpan table, int firstPos) {
    std::array<const CardValue*, SeatCount> sorted;
    for (int i = 0; i < SeatCount; ++i)
        sorted[i] =
            GameHelper::GetFirstCardWithStatus(table, CardStatus::Table + GameHelper::NormPosition(firstPos + i));
    return sorted;
}

bool GameHelperRules::IsCoverWonCard(const CardValue& wonCard, const CardValue& otherCard, CardSuit trumpSuit) {
    // Within one suit an equal rank also covers. Across suits only a trump does, so a plain card
    // never beats a winning trump.
    if (wonCard.Suit() == otherCard.Suit())
        return CardValue::CompareRanks(wonCard.Rank(), otherCard.Rank()) <= 0;
    return otherCard.Suit() == trumpSuit;
}

int GameHelperRules::FindWonPos(CardSpan table, int firstPos, CardSuit trumpSuit) {
    const CardValue* winner = nullptr;
    // The order matters, because the first card sets the suit to beat. With hearts as trump and
    // seat 2 leading the ace of clubs, a nine of hearts from seat 3 covers it, and the ten of
    // clubs from seat 1 then fails, so seat 3 wins.
    for (const CardValue* card : SortTable(table, firstPos))
        if (card && (!winner || IsCoverWonCard(*winner, *card, trumpSuit)))
            winner = card;
    return winner ? winner->Status() - CardStatus::Table : firstPos;
}

} // namespace qv
