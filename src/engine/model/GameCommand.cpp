#include "engine/model/GameCommand.h"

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

void GameCommand::FillStatusLists() {
    for (CardList* list : {&Deck, &Hands, &Widow, &Table, &TakenCards})
        list->clear();
    for (const CardValue& card : Cards) {
        const int status = card.Status();
        if (CardStatus::IsHand(status))
            Hands.push_back(card);
        else if (CardStatus::IsTaken(status))
            TakenCards.push_back(card);
        else if (CardStatus::IsTable(status))
            Table.push_back(card);
        else if (CardStatus::IsWidow(status))
            Widow.push_back(card);
        else if (status == CardStatus::Deck)
            Deck.push_back(card);
    }
}

} // namespace qv
