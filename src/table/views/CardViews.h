#pragma once

#include "engine/cards/CardValue.h"
#include "platform/base/Object.h"

#include <vector>

namespace qv {

class Card;

// Pooled cards that one view hands over to another.
using CardViews = std::vector<platform::Ref<Card>>;

// A card from the pool "Card" in its default state; none when the pool gives none.
Card* TakeCardFromPool();

// A card from the pool showing `value` face up on its double-sided body, not to be played.
Card* TakeOpenCard(const CardValue& value);

// Resets a card and gives it back to its pool; a card of no pool is destroyed.
void ReturnCardToPool(Card& card);

// Gives every card of `cards` back and empties the list.
void ReturnCardsToPool(CardViews& cards);

// Empties `cards` into the result, each card taken out of its parent where it is in the world.
CardViews TakeCards(CardViews& cards);

} // namespace qv
