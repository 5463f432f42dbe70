#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace qv::server {

struct User {
    std::string Id;
    std::string Username;
    std::string IOSSub;
};

// The SQLite store of one data folder, held by one server at a time. Its statements are prepared once and reused.
// A write that fails throws, so that the call answers an error; a read that fails throws too.
class Store {
public:
    Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    ~Store();

    // Makes the folder if need be and takes its lock. Empty text on success; else why not.
    std::string Open(const std::filesystem::path& folder);

    std::optional<User> FindUser(const std::string& id);
    User CreateUser(const std::string& username, const std::string& country = {});
    int CountUsers();
    // Users whose name holds `part`, caselessly, by id, at most `count`; a part of three characters or more is found
    // through an index.
    std::vector<User> FindUsersNamed(const std::string& part, std::size_t count);
    // The first users by id, at most `count`.
    std::vector<User> FirstUsers(std::size_t count);

    // Sign-in identities: a provider's subject, a device id, an iOS profile.
    std::optional<User> ByIdentity(const std::string& provider, const std::string& subject);
    // False when the identity belongs to another user.
    bool Link(const std::string& provider, const std::string& subject, const std::string& userId);

    // False when the address is taken.
    bool AddEmail(const std::string& email, const std::string& userId, const std::string& passwordHash);
    struct EmailAccount {
        std::string UserId;
        std::string PasswordHash;
    };
    std::optional<EmailAccount> FindEmail(const std::string& email);

    // False when the signature was seen before; forgets those that have expired.
    bool RememberSignature(const std::string& signature, std::int64_t expires, std::int64_t now);

    // Friendships, whose ids name their chats, and friend requests (status 1, sent by `UserA`).
    struct Relationship {
        static constexpr int Requested = 1;
        static constexpr int Friends = 2;

        std::string Id;
        std::string UserA;
        std::string UserB;
        int Status = Friends;
    };
    Relationship AddRelationship(const std::string& userA, const std::string& userB, int status = Relationship::Friends);
    std::optional<Relationship> FindRelationship(const std::string& id);
    void RemoveRelationship(const std::string& id);
    int CountRelationships(const std::string& userId);
    // Those of the user, oldest first.
    std::vector<Relationship> Relationships(const std::string& userId);

    struct ChatMessage {
        std::string Id;
        std::string SpeakerId;
        std::string Message;
        std::string InsertedAt;
    };
    ChatMessage AddChatMessage(const std::string& relationshipId, const std::string& speakerId,
                               const std::string& message, const std::string& insertedAt);
    std::vector<ChatMessage> ChatMessages(const std::string& relationshipId);
    // Every user, by id. Its cost grows with the accounts: for seeding, not for answering calls.
    std::vector<User> AllUsers();
    void SetUsername(const std::string& userId, const std::string& username);
    void SetCountry(const std::string& userId, const std::string& country);
    std::string Country(const std::string& userId);
    // Named values of a user's profile: balances, switches, choices. None when never set.
    std::optional<std::string> UserValue(const std::string& userId, const std::string& key);
    void SetUserValue(const std::string& userId, const std::string& key, const std::string& value);
    // Whether the user has the value, without reading it.
    bool HasUserValue(const std::string& userId, const std::string& key);
    // The user's values in one read, but for the pictures and the revoked tokens, which profiles do not show.
    std::map<std::string, std::string, std::less<>> UserValues(const std::string& userId);
    // The user whose friend invitation link ("invite_link_id") this is; through an index.
    std::optional<std::string> InviteLinkOwner(const std::string& linkId);
    // Several values of any users, all or none.
    struct UserValueChange {
        std::string UserId;
        std::string Key;
        std::string Value;
    };
    void SetUserValues(const std::vector<UserValueChange>& changes);

    // Ratings: the value "rating" of a user, or one drawn from the id when none is stored. They are kept in order
    // (highest first, then by id) beside the store, so that places and tops cost the logarithm of the accounts.
    static constexpr const char* RatingKey = "rating";
    static int DefaultRating(const std::string& userId);
    int Rating(const std::string& userId);
    // The user's place from 0; none for no user.
    std::optional<std::size_t> Place(const std::string& userId);
    // The ids of the users from `place` on, at most `count`, in order.
    std::vector<std::string> Rated(std::size_t place, std::size_t count);
    // The number of users rated above `rating`: the place of the first with `rating` or less.
    std::size_t RatedAbove(int rating);
    // The highest rating of any user; 0 when there is none.
    int HighestRating();

    // Chips bet on a game or a waiting seat: taken from the balance and held, in one step, until the game settles
    // them or the seat is left. A restart finds the bets it lost here. `stake` names the waiting room or the game.
    struct HeldBet {
        std::string GameId;
        std::string UserId;
        int Chips = 0;
    };
    void HoldBet(const std::string& gameId, const std::string& userId, int chips, int balanceAfter);
    // The bet is no longer held and the balance is set, in one step.
    void ReleaseBet(const std::string& gameId, const std::string& userId, int balanceAfter);
    std::vector<HeldBet> HeldBets();
    // The chips the user holds on the stake; none when nothing is held.
    std::optional<int> HeldBy(const std::string& gameId, const std::string& userId);
    // The bets of one stake, by user.
    std::vector<HeldBet> HeldOn(const std::string& gameId);
    // The bets held on a waiting room go over to its game.
    void MoveHeld(const std::string& from, const std::string& to);

    // Runs `change` in one transaction, rolled back when it throws; one inside another is a part of the outer one,
    // which a failure undoes alone.
    void Transaction(const std::function<void()>& change);


    // The first of `count` new numbers of the sequence `name`, never given before, across restarts too.
    std::int64_t Reserve(const std::string& name, int count);

    // Rows read and statements run since the store opened: what a call costs the store.
    std::uint64_t Steps() const { return _steps; }

    class Query;

private:
    void Exec(const char* sql);
    void NoteRating(const std::string& userId, int rating); // The order learns of a rating, now or at the commit.
    void Committed();
    void RolledBack();
    void LoadRatings();

    sqlite3* _db = nullptr;
    int _lock = -1;
    int _depth = 0; // Transactions open, one inside another.
    std::vector<std::pair<std::string, int>> _pendingRatings;
    struct Cached {
        sqlite3_stmt* Statement = nullptr;
        bool InUse = false;
    };
    std::unordered_map<const char*, Cached> _statements; // By the address of the SQL text, a literal.
    struct Order;
    std::unique_ptr<Order> _order;
    std::uint64_t _steps = 0;
};

} // namespace qv::server
