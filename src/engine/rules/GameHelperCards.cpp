/*
 * Deals by setting statuses and answers questions about a card list by scanning it. A card's
 * status says where it is: a hand status is the seat number itself, and a table status is
 * `CardStatus::Table` plus the seat. The `Get` functions that return a `CardList` wrap the
 * `CardBuffer` selections, so changing their result leaves the game state alone.
 */
#include "engine/rules/GameHelperCards.h"

#include "core/debug/QDebug.h"

#include <algorithm>

namespace qv {

void GameHelperCards::SetDeal(GameCommand& state) {
    int index = 0;
    for (CardValue& card : state.Cards) {
        // Places 0 to 6 go to seat 1, 7 to 13 to seat 2, 14 to 20 to seat 3 and 21 to 23 to the
        // widow. The deck must be shuffled beforehand, since only the place decides.
        if (index < SeatCount * DealtHandSize)
            card.SetStatus(index / DealtHandSize + 1);
        else
            card.SetStatus(index < DeckSize ? CardStatus::Widow : CardStatus::Deck);
        ++index;
    }
}

CardList GameHelperCards::GetHand(CardSpan cards, int position, bool hide) {
    const CardBuffer held = HandOf(cards, position);
    CardList hand(held.begin(), held.end());
    if (hide) {
        // Only the copies are hidden; the cards in the given list stay open.
        std::ranges::for_each(hand, &CardValue::Hide);
        QDebug::Log("HIDE!");
    }
    return hand;
}

CardList GameHelperCards::GetWidow(CardSpan cards) {
    const CardBuffer widow = WidowOf(cards);
    return CardList(widow.begin(), widow.end());
}

CardList GameHelperCards::GetTable(CardSpan cards) {
    const CardBuffer table = TableOf(cards);
    return CardList(table.begin(), table.end());
}

CardBuffer GameHelperCards::HandOf(CardSpan cards, int position) {
    // A played card has a table status and so no longer counts as held.
    return Select(cards, [position](const CardValue& card) { return card.Status() == position; });
}

CardBuffer GameHelperCards::WidowOf(CardSpan cards) {
    return Select(cards, [](const CardValue& card) { return card.Status() == CardStatus::Widow; });
}

CardBuffer GameHelperCards::TableOf(CardSpan cards) {
    // The result is in list order, not playing order; `SortTable` gives the latter.
    return Select(cards, [](const CardValue& card) { return CardStatus::IsTable(card.Status()); });
}

std::vector<CardValue*> GameHelperCards::GetHands(std::span<CardValue> cards) {
    std::vector<CardValue*> hands;
    for (CardValue& card : cards)
        if (CardStatus::IsHand(card.Status()))
            hands.push_back(&card);
    return hands;
}

int GameHelperCards::RanksCount(CardSpan cards, CardRank rank) {
    return static_cast<int>(std::ranges::count(cards, rank, &CardValue::Rank));
}

int GameHelperCards::TableCount(CardSpan cards) {
    int count = 0;
    for (const CardValue& card : cards)
        count += CardStatus::IsTable(card.Status());
    return count;
}

// The pointer is into the viewed list, so it must not outlive a temporary buffer passed as
// `cards`.
const CardValue* GameHelperCards::Find(CardSpan cards, CardRank rank, CardSuit suit) {
    for (const CardValue& card : cards)
        if (card.Is(rank, suit))
            return &card;
    return nullptr;
}

const CardValue* GameHelperCards::FindById(CardSpan cards, std::string_view id) {
    for (const CardValue& card : cards)
        if (card.Id() == id)
            return &card;
    return nullptr;
}

CardList GameHelperCards::OfSuit(CardSpan cards, CardSuit suit) {
    return Filter(cards, [suit](const CardValue& card) { return card.Suit() == suit; });
}

} // namespace qv
