/*
 * Rates the cards of a hand and picks cards to win or lose a trick with. The rating counts the
 * hand once into an index and then writes hints into each card, judging by the hand alone. The
 * filters and the throw-away choice instead read the whole deal, where a card's status tells
 * whether it lies on the table or in which seat's hand it is. Nothing is kept between calls.
 */
#include "engine/bots/BotHelper.h"

#include "engine/rules/GameHelperCards.h"
#include "engine/rules/GameHelperRules.h"

#include <algorithm>
#include <array>
#include <optional>

namespace qv {

using enum CardRank;

namespace {

constexpr float Sure = 1;
// From this length on, ace included, all cards of the suit count as sure.
constexpr int LongSuit = 5;

// Cards that, held together beside the ace in a suit of that length, are likely tricks. Later rows overwrite.
struct Backing {
    // The exact number of cards held in the suit, the ace included.
    int SuitLength;
    std::initializer_list<CardRank> Ranks;
    float Probability;
};

// A row names one card fewer than its length, as the ace is the other one. Holding just A, K and Q
// of a suit matches the third row, so the king and the queen get 0.5 each.
constexpr Backing Backings[] = {
    {3, {rank_10, rank_K}, Sure},         {3, {rank_10, rank_Q}, 0.5f},         {3, {rank_K, rank_Q}, 0.5f},
    {4, {rank_K, rank_Q, rank_J}, 0.66f}, {4, {rank_K, rank_Q, rank_9}, 0.66f}, {4, {rank_K, rank_J, rank_9}, 0.66f},
    {4, {rank_Q, rank_J, rank_9}, 0.33f},
};

// What a hand holds, counted once for all of its cards.
class HandIndex {
public:
    // A card whose rank or suit has no slot is left out of all the counts, so it neither lengthens
    // a suit nor counts as an ace.
    explicit HandIndex(CardSpan hand) {
        for (const CardValue& card : hand)
            if (const auto rank = RankSlot(card.Rank()), suit = SuitSlot(card.Suit()); rank && suit) {
                ++_held[*suit][*rank];
                ++_length[*suit];
                _aces += card.Rank() == rank_A;
            }
    }

    bool Holds(CardRank rank, CardSuit suit) const {
        const auto r = RankSlot(rank), s = SuitSlot(suit);
        return r && s && _held[*s][*r] > 0;
    }
    int Length(CardSuit suit) const {
        const auto s = SuitSlot(suit);
        return s ? _length[*s] : 0;
    }
    int Aces() const { return _aces; }

private:
    // Slots are shifted by one because rank_I is -1: it takes slot 0 and rank_A the last one.
    static constexpr int Ranks = static_cast<int>(rank_A) + 2; // From rank_I.
    static constexpr int Suits = static_cast<int>(CardSuit::suit_A) + 1;

    // Returns nothing for a rank outside the table, which keeps the array accesses within bounds.
    static std::optional<int> RankSlot(CardRank rank) {
        const int slot = static_cast<int>(rank) + 1;
        return slot >= 0 && slot < Ranks ? std::optional(slot) : std::nullopt;
    }
    static std::optional<int> SuitSlot(CardSuit suit) {
        const int slot = static_cast<int>(suit);
        return slot >= 0 && slot < Suits ? std::optional(slot) : std::nullopt;
    }

    // Number of cards held, by suit and then by rank slot.
    std::array<std::array<int, Ranks>, Suits> _held{};
    std::array<int, Suits> _length{};
    int _aces = 0;
};

// The chance that the card takes a trick, judged by its own suit only: 0 without the ace, sure for
// a ten or an ace and in a long suit, otherwise what the table gives.
float StrikeProbability(const CardValue& card, const HandIndex& hand) {
    const auto holds = [&](CardRank rank) { return hand.Holds(rank, card.Suit()); };
    if (!holds(rank_A))
        return 0;
    const int length = hand.Length(card.Suit());
    if (card.Rank() >= rank_10 || length >= LongSuit)
        return Sure;
    float probability = 0;
    // The length must match exactly, the card must be named in the row and all of the row's ranks
    // must be held. With A, K, Q and J the jack gets 0.66, but with A, K and J no row matches and
    // it stays 0.
    for (const Backing& backing : Backings)
        if (backing.SuitLength == length && std::ranges::count(backing.Ranks, card.Rank()) > 0 &&
            std::ranges::all_of(backing.Ranks, holds))
            probability = backing.Probability;
    return probability;
}

// An ace belongs to a marriage only when all the aces are in the hand; a king or queen needs its
// partner of the same suit.
bool IsInMarriage(const CardValue& card, const HandIndex& hand) {
    switch (card.Rank()) {
    case rank_A:
        return hand.Aces() == GameHelperRules::AceCount;
    case rank_K:
        return hand.Holds(rank_Q, card.Suit());
    case rank_Q:
        return hand.Holds(rank_K, card.Suit());
    default:
        return false;
    }
}

// The status of a card in a hand is the number of the seat that holds it.
bool IsInOtherHand(const CardValue& card, int pos) {
    return CardStatus::IsHand(card.Status()) && card.Status() != pos;
}

// Which cards can still beat the bot's: those on the table when it plays last, the other hands too
// when someone plays after it.
enum class Rivals { Table, TableAndHands };

// The valid cards that neither the lead, if there is one, nor any rival card beats.
CardList Unbeaten(CardSpan validCards, CardSpan cards, int pos, CardSuit trump, const CardValue* lead, Rivals rivals) {
    // The whole deal can be passed as rivals, because the bot's own cards are neither on the table
    // nor in another hand and so never rule each other out.
    return GameHelperCards::Filter(validCards, [&](const CardValue& own) {
        if (lead && CardValue::Compare(*lead, own, trump, true) == 1)
            return false;
        for (const CardValue& rival : cards)
            if (CardValue::Compare(rival, own, trump, false) == 1 &&
                (CardStatus::IsTable(rival.Status()) || (rivals == Rivals::TableAndHands && IsInOtherHand(rival, pos))))
                return false;
        return true;
    });
}

// Tells whether the bot can lose the card cheaply. Trumps and aces are never spare; for the rest
// it looks at who holds the ten and the ace of the suit.
bool IsSpare(const CardValue& card, CardSpan cards, int pos, CardSuit trump) {
    if (card.Suit() == trump || card.Rank() == rank_A)
        return false;
    int length = 0;
    bool ownTen = false, ownAce = false, opponentAce = false;
    for (const CardValue& other : cards) {
        if (other.Suit() != card.Suit())
            continue;
        const bool own = other.Status() == pos;
        length += own;
        ownTen |= own && other.Rank() == rank_10;
        ownAce |= own && other.Rank() == rank_A;
        opponentAce |= other.Rank() == rank_A && IsInOtherHand(other, pos);
    }
    // With the ace in nobody's hand, the ten is the highest card left in its suit.
    const bool isTopCard = card.Rank() == rank_10 && !ownAce && !opponentAce;
    // Holding only 10 and 9 against an opponent's ace, throwing the nine would leave the ten bare,
    // so both are kept. With 10, Q and 9 the length is 3 and the test lets all of them go.
    const bool isTenOrItsGuard = ownTen && opponentAce && length == 2;
    return !isTopCard && !isTenOrItsGuard;
}

const CardValue* OrNull(CardSpan cards, CardSpan::iterator found) {
    return found == cards.end() ? nullptr : &*found;
}

} // namespace

void BotHelper::ClearTakeProbability(std::span<CardValue> cards) {
    std::ranges::for_each(cards, &CardValue::ClearHints);
}

// Only adds hints: a card that earns none keeps what it had. Clear the hints first if the hand has
// changed since they were set.
void BotHelper::ProcessTakeProbability(std::span<CardValue> hand) {
    const HandIndex index(hand);
    for (CardValue& card : hand) {
        card.IsMarriage |= IsInMarriage(card, index);
        if (const float probability = StrikeProbability(card, index); probability > 0) {
            card.TakeProbability = probability;
            card.IsStrike = true;
        }
    }
}

CardList BotHelper::FilterTakeFirstCardForHandsAndTable(CardSpan validCards, CardSpan cards, int pos,
                                                        CardSuit trumpSuit) {
    return Unbeaten(validCards, cards, pos, trumpSuit, nullptr, Rivals::TableAndHands);
}

CardList BotHelper::FilterTakeTableCards(CardSpan validCards, CardSpan cards, int pos, CardSuit trumpSuit,
                                         const CardValue& firstTableCard) {
    return Unbeaten(validCards, cards, pos, trumpSuit, &firstTableCard, Rivals::Table);
}

// The other hands include what the leader still holds, not just the cards of the seat that plays
// next.
CardList BotHelper::FilterTakeTableAndHandsCards(CardSpan validCards, CardSpan cards, int pos, CardSuit trumpSuit,
                                                 const CardValue& firstTableCard) {
    return Unbeaten(validCards, cards, pos, trumpSuit, &firstTableCard, Rivals::TableAndHands);
}

const CardValue* BotHelper::MaxByRank(CardSpan cards) {
    return OrNull(cards, std::ranges::max_element(cards, {}, &CardValue::Rank));
}

const CardValue* BotHelper::MinByRank(CardSpan cards) {
    return OrNull(cards, std::ranges::min_element(cards, {}, &CardValue::Rank));
}

const CardValue* BotHelper::MaxBySuit(CardSpan cards) {
    return OrNull(cards, std::ranges::max_element(cards, {}, &CardValue::Suit));
}

// The rank is compared first, so that the scan of the whole deal in IsSpare runs only for a card
// that would become the new lowest. If no card is spare, for example when all are trumps or aces,
// the lowest of the valid ones goes.
const CardValue* BotHelper::MinCard(CardSpan cards, int pos, CardSpan validCards, CardSuit trumpSuit) {
    const CardValue* lowest = nullptr;
    for (const CardValue& card : validCards)
        if ((!lowest || card.Rank() < lowest->Rank()) && IsSpare(card, cards, pos, trumpSuit))
            lowest = &card;
    return lowest ? lowest : MinByRank(validCards);
}

} // namespace qv
