#pragma once

#include "platform/data/Json.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qv::server {

class DemoApi;
class Store;

// The chips and ratings that games take and pay, over the store and the users' profiles. A seat's bet is held in the
// store from the seat's join (of a waiting room, which hands it on to its game) until it is left or the game is
// settled, so that spending while waiting cannot lower the stake and a restart returns the bets of the games it lost.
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

    // Takes the bet from the balance and holds it on the stake (a waiting room or a game), in one step; false, taking
    // nothing, when the balance is short. A bet of 0 holds nothing; a bet already held on the stake stays as it is.
    bool Hold(const std::string& stakeId, const std::string& userId, int bet);
    // The bet held on the stake goes back to the balance; nothing when none is held, so never twice.
    void Release(const std::string& stakeId, const std::string& userId);
    // The bets held on a waiting room are its game's now.
    void MoveHeld(const std::string& fromStake, const std::string& toStake);

    // One seat of a game that ended: its user (a bot has none of its own) and its place 1 to 3.
    struct Seat {
        std::string UserId;
        std::string Username;
        bool IsBot = false;
        int Place = 0;
    };
    // Pays the game out and, for a rating game, changes the ratings, in one transaction. The first place takes what
    // every seat bet: each user's bet held on the game (bots bet `bet`, from the house); the others lose their bets.
    // A bet no longer held pays nothing, so a game is paid once. The members of the final record that the client
    // reads: "users" (the profiles at the start, as given), "updated_users", "details", "total", "elo".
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
