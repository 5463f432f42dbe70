/*
 * Turns short names such as "10H" into cards of the real deck and back, so that tests can write
 * hands and expectations as text. Card does the lookup, Cards and StateWith build on it, and Names
 * and Name print the result.
 */
#include "CardText.h"

#include "engine/rules/GameHelper.h"

#include <sstream>
#include <stdexcept>

namespace qv::test {

namespace {

// "rank_10" and "suit_H" give "10H".
std::string ShortName(const CardValue& card) {
    // Both prefixes are five characters long. A hidden card, rank_I of suit_I, comes out as "II".
    return std::string(EnumName(card.Rank()).substr(5)).append(EnumName(card.Suit()).substr(5));
}

} // namespace

CardValue Card(std::string_view text, int status) {
    for (CardValue card : GameHelper::MakeDeck()) {
        card.SetStatus(status);
        if (ShortName(card) == text)
            return card;
    }
    // A mistyped name stops the test here instead of dealing a wrong card.
    throw std::invalid_argument("no card " + std::string(text));
}

CardList Cards(std::string_view text, int status) {
    CardList cards;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;)
        cards.push_back(Card(word, status));
    return cards;
}

std::string Names(CardSpan cards) {
    std::string text;
    for (const CardValue& card : cards)
        text += (text.empty() ? "" : " ") + ShortName(card);
    return text;
}

std::string Name(const CardValue* card) {
    return card ? ShortName(*card) : "none";
}

GameCommand StateWith(const std::map<int, std::string_view>& cards) {
    GameCommand state;
    state.TableSize = SeatCount;
    state.Position = state.GameLeader = 1;
    state.ScoreList = ScoreList(0);
    GameHelper::CleanForNextDeal(state);
    // The map sorts by status, so the cards lie in that order however a test lists them. Repeated
    // cards are not rejected.
    for (const auto& [status, text] : cards)
        for (const CardValue& card : Cards(text, status))
            state.Cards.push_back(card);
    return state;
}

} // namespace qv::test
