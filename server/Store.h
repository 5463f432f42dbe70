#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace qv::server {

struct User {
    std::string Id;
    std::string Username;
    std::string IOSSub;
};

// The SQLite store of one data folder, held by one server at a time.
class Store {
public:
    Store() = default;
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    ~Store();

    // Makes the folder if need be and takes its lock. Empty text on success; else why not.
    std::string Open(const std::filesystem::path& folder);

    std::optional<User> FindUser(const std::string& id);
    User CreateUser(const std::string& username, const std::string& country = {});
    int CountUsers();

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
    // Every user, by id.
    std::vector<User> AllUsers();
    void SetUsername(const std::string& userId, const std::string& username);
    void SetCountry(const std::string& userId, const std::string& country);
    std::string Country(const std::string& userId);
    // Named values of a user's profile: balances, switches, choices. None when never set.
    std::optional<std::string> UserValue(const std::string& userId, const std::string& key);
    void SetUserValue(const std::string& userId, const std::string& key, const std::string& value);
    // Several values of any users, all or none.
    struct UserValueChange {
        std::string UserId;
        std::string Key;
        std::string Value;
    };
    void SetUserValues(const std::vector<UserValueChange>& changes);

    // Chips bet on a running game: taken from the balance and held, in one step, until the game settles them. A
    // restart finds the bets of the games it lost here.
    struct HeldBet {
        std::string GameId;
        std::string UserId;
        int Chips = 0;
    };
    void HoldBet(const std::string& gameId, const std::string& userId, int chips, int balanceAfter);
    // The bet is no longer held and the balance is set, in one step.
    void ReleaseBet(const std::string& gameId, const std::string& userId, int balanceAfter);
    std::vector<HeldBet> HeldBets();

private:
    void Exec(const char* sql);
    // Runs `change` in one transaction, rolled back when it throws.
    void Transaction(const std::function<void()>& change);
    void MoveChips(const std::string& gameId, const std::string& userId, const std::string& balance, int held);

    sqlite3* _db = nullptr;
    int _lock = -1;
};

} // namespace qv::server
