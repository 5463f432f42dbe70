/*
 * Moves chips between users' balances and the bets held on stakes, and works out what a finished
 * game changes. A bet starts in Hold, may pass to another stake through MoveHeld, and ends in
 * Release, Settle or ReturnHeldBets. Balances are written as new totals, not as differences, so
 * Hold, Release and Settle read and write them inside one store transaction. Balances and profiles
 * are read through the accounts object, while changes go straight to the store.
 */
#include "server/Bank.h"

#include "server/DemoApi.h"
#include "server/Store.h"
#include "server/StoreApi.h"

#include <algorithm>
#include <utility>

namespace qv::server {

using namespace platform;

bool Bank::IsUser(const std::string& userId) {
    return _store.FindUser(userId).has_value();
}

int Bank::Chips(const std::string& userId) {
    // A user with no stored chips has the starting amount, so a new user can bet before any
    // balance was written.
    return _accounts.Balance(userId, "chips", DemoApi::StartChips);
}

int Bank::Rating(const std::string& userId) {
    const auto user = _store.FindUser(userId);
    // An unknown user gets 0, the same as a user whose rating is 0.
    return user ? _accounts.Rating(*user) : 0;
}

std::optional<Json> Bank::Profile(const std::string& userId) {
    const auto user = _store.FindUser(userId);
    if (!user)
        return std::nullopt;
    return _accounts.Profile(*user);
}

Json Bank::BotProfile(const std::string& id, const std::string& username) {
    // Settle writes "rating_diff" into users' profiles only, so a bot's stays 0 here even in a
    // rated game.
    return {{"id", id},    {"username", username}, {"rating", 0}, {"rating_diff", 0},
            {"league", 0}, {"division", 0},        {"chips", 0},  {"coins", 0}};
}

bool Bank::Hold(const std::string& stakeId, const std::string& userId, int bet) {
    // A bet of 0 succeeds without a record and a negative one fails.
    if (bet <= 0)
        return bet == 0;
    bool held = false;
    _store.Transaction([&] {
        // Looked up before the balance, so a repeated join succeeds without a second charge even
        // if the user has spent the rest meanwhile.
        if (_store.HeldBy(stakeId, userId)) {
            held = true;
            return;
        }
        const int balance = Chips(userId);
        if (balance < bet)
            return;
        // The last argument is the balance that remains: 250 chips and a bet of 100 store 150.
        _store.HoldBet(stakeId, userId, bet, balance - bet);
        held = true;
    });
    return held;
}

void Bank::Release(const std::string& stakeId, const std::string& userId) {
    _store.Transaction([&] {
        if (const auto held = _store.HeldBy(stakeId, userId))
            _store.ReleaseBet(stakeId, userId, Chips(userId) + *held);
    });
}

void Bank::MoveHeld(const std::string& fromStake, const std::string& toStake) {
    _store.MoveHeld(fromStake, toStake);
}

Json Bank::Settle(const std::string& gameId, const std::vector<Seat>& seats, int bet, bool rated,
                  const Json& usersBefore) {
    // Anything but an object, such as null, starts an empty record, which the last loop fills seat
    // by seat.
    Json users = usersBefore.is_object() ? usersBefore : Json::object();
    std::vector<int> held(seats.size(), 0), changes(seats.size(), 0);
    int pot = 0;
    _store.Transaction([&] {
        // The pot must be complete before the first payout, because the winner may sit in any
        // seat.
        for (std::size_t i = 0; i < seats.size(); ++i) {
            held[i] = seats[i].IsBot ? bet : _store.HeldBy(gameId, seats[i].UserId).value_or(0);
            pot += held[i];
        }
        for (std::size_t i = 0; i < seats.size(); ++i) {
            const Seat& seat = seats[i];
            const int above = static_cast<int>(std::ranges::count_if(
                seats, [&](const Seat& other) { return other.Place > 0 && other.Place < seat.Place; }));
            const int below = static_cast<int>(
                std::ranges::count_if(seats, [&](const Seat& other) { return other.Place > seat.Place; }));
            // Places 1, 2 and 3 give +50, 0 and -50. With two seats on place 1 and one on place 3,
            // it is +25, +25 and -50.
            changes[i] = rated ? RatingStep * (below - above) : 0;
            if (seat.IsBot)
                continue;
            const int rating = Rating(seat.UserId);
            // A rating of 30 with a change of -50 loses only 30. The cut value is kept in changes,
            // so the record reports what was really taken.
            changes[i] = std::max(changes[i], -rating); // A rating never falls below 0.
            if (changes[i] != 0)
                _store.SetUserValue(seat.UserId, "rating", std::to_string(rating + changes[i]));
            const int won = seat.Place == 1 ? pot : 0;
            // A loser's bet is released too, with won at 0, so the balance stays as it was after
            // the bet.
            if (held[i] > 0)
                _store.ReleaseBet(gameId, seat.UserId, Chips(seat.UserId) + won);
            else if (won > 0)
                _store.SetUserValue(seat.UserId, "chips", std::to_string(Chips(seat.UserId) + won));
        }
    });
    Json updated = Json::object(), details = Json::object(), total = Json::object(), elo = Json::object();
    for (std::size_t i = 0; i < seats.size(); ++i) {
        const Seat& seat = seats[i];
        const std::string key = std::to_string(i + 1);
        const bool won = seat.Place == 1;
        // The net result: with three bets of 100 the winner shows +200 and the others -100.
        const int chips = (won ? pot : 0) - held[i];
        const int change = changes[i];
        if (!users.contains(key))
            users[key] = seat.IsBot ? BotProfile(seat.UserId, seat.Username) : Profile(seat.UserId).value_or(Json());
        // Read again after the transaction, so it carries the new rating and chips.
        Json after = seat.IsBot ? users[key] : Profile(seat.UserId).value_or(users[key]);
        if (!seat.IsBot)
            after["rating_diff"] = change;
        updated[key] = std::move(after);
        const Json item = {{"rating", change}, {"coins", 0},          {"chips", chips},
                           {"source", "game"}, {"sourcex", "result"}, {"protected", false}};
        details[key] = {{"user_id", seat.UserId},
                        {"elo", change},
                        {"coins", 0},
                        {"chips", chips},
                        {"coins_bet", 0},
                        {"chips_bet", held[i]},
                        {"win", won},
                        {"protected", false},
                        {"details", Json::array({item})}};
        total[key] = {{"rating", change},  {"coins", 0},    {"chips", chips},
                      {"source", "total"}, {"sourcex", ""}, {"protected", false}};
        elo[key] = change;
    }
    return {{"users", users}, {"updated_users", updated}, {"details", details}, {"total", total}, {"elo", elo}};
}

int Bank::ReturnHeldBets() {
    const auto bets = _store.HeldBets();
    _store.Transaction([&] {
        // The balance is read anew for each bet, so several bets of one user add up: 50 chips with
        // bets of 100 and 200 become 150, then 350.
        for (const Store::HeldBet& bet : bets)
            _store.ReleaseBet(bet.GameId, bet.UserId, Chips(bet.UserId) + bet.Chips);
    });
    return static_cast<int>(bets.size());
}

std::optional<int> Bank::GiftPrice(std::string_view codename) {
    return StoreApi::GiftPrice(codename);
}

bool Bank::Pay(const std::string& userId, int chips) {
    const int balance = Chips(userId);
    // A negative price is refused because subtracting it would add chips.
    if (chips < 0 || balance < chips)
        return false;
    _store.SetUserValue(userId, "chips", std::to_string(balance - chips));
    return true;
}

void Bank::AddRating(const std::string& userId, int points) {
    // Points may be negative: a rating of 10 with -25 ends at 0.
    _store.SetUserValue(userId, "rating", std::to_string(std::max(Rating(userId) + points, 0)));
}

} // namespace qv::server
