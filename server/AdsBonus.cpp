/*
 * Gives a player a one-time rating bonus once their game is finished and settled. A claim settles
 * the game, tests the right to the bonus, marks the seat, raises the rating in the bank and
 * rewrites the seat's part of the settled record, which also fills the reply. The marks live in
 * the game's `_stakes` entry, next to that record.
 */
#include "server/Bank.h"
#include "server/Channels.h"
#include "server/Games.h"

namespace qv::server {

using namespace platform;

bool Games::AdsBonusAllowed(const std::string& gameId, const GameTable& table, int seat) const {
    const auto stakes = _stakes.find(gameId);
    // The order counts: the iterator is read only after the `end` test, and the seat is held to
    // 1..SeatCount before `SeatAt` gets it.
    return _bank && table.IsFinished() && stakes != _stakes.end() && stakes->second.RoomType == 1 &&
           stakes->second.Settled && seat >= 1 && seat <= SeatCount && !table.SeatAt(seat).IsBot;
}

void Games::AddAdsFields(const std::string& gameId, const GameTable& table, int seat, Json& command) const {
    const bool allowed = AdsBonusAllowed(gameId, table, seat);
    // `at` throws for an unknown game, but `allowed` already proves that the entry exists.
    const bool taken = allowed && _stakes.at(gameId).AdsBonusTaken.contains(seat);
    command["is_reward_ads_allowed"] = allowed && !taken;
    command["reward_ads_applied"] = taken;
    command["reward_ads_position"] = allowed ? seat : -1;
}

Json Games::ClaimAdsBonus(const std::string& userId, GameTable& table) {
    const int seat = *table.SeatOf(userId);
    const std::string& gameId = table.Id();
    // Must come first, since the test below demands a settled record.
    Settle(gameId);
    if (!AdsBonusAllowed(gameId, table, seat))
        return Channels::Refused("no bonus for this game");
    Stakes& stakes = _stakes.at(gameId);
    // Tests and marks in one step: a second claim fails here, before any rating is added.
    if (!stakes.AdsBonusTaken.insert(seat).second)
        return Channels::Refused("the bonus was taken");

    // The store first, then the seat's part of the settled record, so that every later final record holds it.
    _bank->AddRating(userId, AdsBonusRating);
    Json& settled = *stakes.Settled;
    const std::string key = std::to_string(seat);
    Json updated = _bank->Profile(userId).value_or(settled["updated_users"][key]);
    updated["rating_diff"] = settled["updated_users"][key].value("rating_diff", 0) + AdsBonusRating;
    settled["updated_users"][key] = std::move(updated);
    Json& details = settled["details"][key];
    details["elo"] = details.value("elo", 0) + AdsBonusRating;
    details["details"].push_back({{"rating", AdsBonusRating},
                                  {"coins", 0},
                                  {"chips", 0},
                                  {"source", "bonus"},
                                  {"sourcex", "ads"},
                                  {"protected", false}});
    settled["total"][key]["rating"] = settled["total"][key].value("rating", 0) + AdsBonusRating;
    settled["elo"][key] = settled["elo"].value(key, 0) + AdsBonusRating;

    Json command = table.ViewFor(seat, "ads_bonus").ToJSON();
    for (const auto& [member, value] : settled.items())
        command[member] = value;
    // Comes after the copy and after the mark, so the reply says applied and no longer allowed.
    AddAdsFields(gameId, table, seat, command);
    return Channels::Ok({{"type", "command"}, {"command", command}});
}

} // namespace qv::server
