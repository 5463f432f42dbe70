/*
 * Answers questions about single seats from a command's maps and player list, and sorts its cards
 * by where they lie.
 */
#include "engine/model/GameCommand.h"

#include <array>

namespace qv {

UserItem* GameCommand::GetPlayer(int position) const {
    for (const auto& player : Players)
        if (player->Position == position)
            return player.get();
    return nullptr;
}

std::optional<std::string> GameCommand::GetRetakeRule(int pos) const {
    const auto rules = RetakeAllowed.find(pos);
    if (rules == RetakeAllowed.end() || rules->second.empty())
        return std::nullopt;
    return rules->second.front();
}

std::vector<std::string> GameCommand::GetBoostersFor(int position) const {
    std::vector<std::string> boosters;
    if (const auto seat = ScoreDetailing.find(position); seat != ScoreDetailing.end())
        for (const ScoreDetail& item : seat->second.ScoreDetails)
            if (item.IsBooster())
                boosters.push_back(item.SourceX);
    return boosters;
}

// The lists hold copies and are emptied first, so this has to run again after a change to `Cards`
// or to a card's status.
void GameCommand::FillStatusLists() {
    // By the status's tens: the hands, the widow, the table and the taken tricks; the deck is 0.
    const std::array<CardList*, 4> byTens = {&Hands, &Widow, &Table, &TakenCards};
    for (CardList* list : {&Deck, &Hands, &Widow, &Table, &TakenCards})
        list->clear();
    for (const CardValue& card : Cards) {
        const int status = card.Status();
        // A status of 3 gives index 0, the hands, and 23 gives 2, the table. Negative statuses and
        // those from 40 up go into no list, which also keeps the index within `byTens`.
        if (status == CardStatus::Deck)
            Deck.push_back(card);
        else if (status > 0 && status < CardStatus::Taken + 10)
            byTens[status / 10]->push_back(card);
    }
}

} // namespace qv
