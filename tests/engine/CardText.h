#pragma once

#include "engine/model/GameCommand.h"

#include <string>
#include <string_view>

namespace qv::test {

// Cards written as rank and suit, such as "9S JC QD KH 10S AH". Each has the identity it has in the deck.
CardList Cards(std::string_view text, int status = 0);
CardValue Card(std::string_view text, int status = 0);
std::string Names(CardSpan cards);
std::string Name(const CardValue* card); // "none" for null.

// A table of three before its first deal, holding only the given cards, by status.
GameCommand StateWith(const std::map<int, std::string_view>& cards = {});

} // namespace qv::test
