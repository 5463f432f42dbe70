#include "engine/offline/SavedGame.h"

#include "engine/rules/GameHelperCards.h"

#include <algorithm>
#include <unordered_map>

namespace qv {

namespace {

// Far beyond any game, and far from overflow.
constexpr int CounterLimit = 1'000'000;

bool IsSeat(int seat) {
    return seat >= 1 && seat <= SeatCount;
}

bool HasSoundCounters(const ScoreList& scores) {
    const auto isSound = [](const auto& entry) { return entry.second > -CounterLimit && entry.second < CounterLimit; };
    const auto counters = {&scores.TotalScore(), &scores.Bolts(), &scores.SurenderBolts(), &scores.BarrelsAttempts(),
                           &scores.BarrelsFailed()};
    return std::ranges::all_of(counters, [&](const SeatMap<int>* values) {
        return values->size() == SeatCount && std::ranges::all_of(*values, isSound);
    });
}

} // namespace

// A command read from the server has an empty rule for an absent one, and its discard in the order of the deck.
GameCommand SavedGame::Read(const JsonNode& save) {
    GameCommand state(save);
    state.RetakeRule = save.OptionalText("retake_rule");
    // The first card of each identity, taken once however often the save names it.
    std::unordered_map<std::string, const CardValue*> byId;
    for (const CardValue& card : state.Cards)
        byId.try_emplace(std::string(card.Id()), &card);
    state.DiscardCards.clear();
    for (const JsonNode& id : save["discard_cards_ids"].Elements())
        if (const auto found = byId.find(id.AsText()); found != byId.end() && found->second) {
            state.DiscardCards.push_back(*found->second);
            found->second = nullptr;
        }
    return state;
}

std::optional<std::string_view> SavedGame::FindFault(const GameCommand& state) {
    if (!state.IsParsed())
        return "it is unreadable";
    if (state.TableSize != SeatCount || state.Players.size() != SeatCount ||
        !std::ranges::all_of(AllSeats, [&](int seat) { return state.GetPlayer(seat) != nullptr; }))
        return "it does not have three players";
    if (state.Cards.size() != GameHelperCards::DeckSize)
        return "it does not have 24 cards";
    if (!IsSeat(state.Position) || !IsSeat(state.GameLeader))
        return "the user or the leader has no seat";
    if (std::ssize(state.ScoreList.List()) - 1 != state.GamePhase || !HasSoundCounters(state.ScoreList))
        return "its score list is damaged";
    return std::nullopt;
}

} // namespace qv
