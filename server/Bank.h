#pragma once

#include "platform/data/Json.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qv::server {

class DemoApi;
class Store;

// The chips and ratings that games take and pay, over the store and the users' profiles. A bet is held in the store
// from the start of its game to the settling, so that a restart returns the bets of the games it lost.
class Bank {
public:
    static constexpr int RatingBet = 100; // Chips each seat of a rating game bets.
    static constexpr int RatingStep = 25; // Rating points for each seat placed below, less each placed above.
    static constexpr int MaxGiftCount = 99;

    Bank(Store& store, DemoApi& accounts) : _store(store), _accounts(accounts) {}

    bool IsUser(const std::string& userId);
    int Chips(const std::string& userId);
    int Rating(const std::string& userId);
    // The profile record the rating calls give; none for one who is no user.
    std::optional<platform::Json> Profile(const std::string& userId);

    // Takes the bet from the balance and holds it for the game: all of it, or all the user has when that is less.
    // The chips held.
    int HoldBet(const std::string& gameId, const std::string& userId, int bet);

    // One seat of a game that ended: its user (a bot has none of its own), its bet held, its place 1 to 3.
    struct Seat {
        std::string UserId;
        std::string Username;
        bool IsBot = false;
        int Held = 0;
        int Place = 0;
    };
    // Pays the game out and, for a rating game, changes the ratings. The first place takes what every seat bet
    // (bots bet the same, from the house); the others lose their bets. The members of the final record that the
    // client reads: "users" (the profiles at the start, as given), "updated_users", "details", "total", "elo".
    platform::Json Settle(const std::string& gameId, const std::vector<Seat>& seats, int bet, bool rated,
                          const platform::Json& usersBefore);

    // Every bet still held goes back to its user; the number of bets returned. Run when the server starts.
    int ReturnHeldBets();

    // The price of one gift of the game's chat in chips, the catalogue's; none for a product that is no gift.
    static std::optional<int> GiftPrice(std::string_view codename);
    // False, taking nothing, when the user has fewer chips.
    bool Pay(const std::string& userId, int chips);

    // A stand-in profile for a bot's seat.
    static platform::Json BotProfile(const std::string& id, const std::string& username);

    // Adds rating points outside a game's settling (a rewarded video's bonus); a rating never falls below 0.
    void AddRating(const std::string& userId, int points);

private:
    Store& _store;
    DemoApi& _accounts;
};

} // namespace qv::server
