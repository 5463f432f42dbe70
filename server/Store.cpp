#include "server/Store.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <initializer_list>
#include <stdexcept>
#include <system_error>

namespace qv::server {

namespace {

constexpr const char* Schema = R"(
PRAGMA journal_mode=WAL;
PRAGMA synchronous=NORMAL;
CREATE TABLE IF NOT EXISTS users(id INTEGER PRIMARY KEY, username TEXT NOT NULL, country TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS identities(provider TEXT NOT NULL, subject TEXT NOT NULL, user_id INTEGER NOT NULL,
                                      PRIMARY KEY(provider, subject)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS emails(email TEXT PRIMARY KEY, user_id INTEGER NOT NULL, password_hash TEXT NOT NULL)
    WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS signatures(signature TEXT PRIMARY KEY, expires INTEGER NOT NULL) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS relationships(id INTEGER PRIMARY KEY, user_a INTEGER NOT NULL, user_b INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS relationship_status(id INTEGER PRIMARY KEY, status INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS chat_messages(id INTEGER PRIMARY KEY, relationship_id INTEGER NOT NULL,
                                         speaker_id INTEGER NOT NULL, message TEXT NOT NULL,
                                         inserted_at TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS user_values(user_id INTEGER NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,
                                       PRIMARY KEY(user_id, key)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS held_bets(game_id TEXT NOT NULL, user_id INTEGER NOT NULL, chips INTEGER NOT NULL,
                                     PRIMARY KEY(game_id, user_id)) WITHOUT ROWID;
)";

// One prepared statement with its values bound, finalised when it goes.
class Statement {
public:
    Statement(sqlite3* db, const char* sql, std::initializer_list<std::string> values) {
        if (sqlite3_prepare_v2(db, sql, -1, &_statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
        int index = 0;
        for (const std::string& value : values)
            sqlite3_bind_text(_statement, ++index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    }
    ~Statement() { sqlite3_finalize(_statement); }

    // True while there is a row.
    bool Step() {
        const int status = sqlite3_step(_statement);
        if (status == SQLITE_ROW)
            return true;
        if (status == SQLITE_DONE)
            return false;
        _failed = status;
        return false;
    }
    bool Failed() const { return _failed != 0; }
    int Code() const { return _failed; }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_statement, column))) : "";
    }
    std::int64_t Number(int column) const { return sqlite3_column_int64(_statement, column); }

private:
    sqlite3_stmt* _statement = nullptr;
    int _failed = 0;
};

} // namespace

Store::~Store() {
    if (_db)
        sqlite3_close(_db);
    if (_lock >= 0)
        ::close(_lock);
}

std::string Store::Open(const std::filesystem::path& folder) {
    std::error_code error;
    if (std::filesystem::create_directories(folder, error))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    if (error)
        return "cannot make the data folder " + folder.string() + ": " + error.message();
    const auto lockFile = folder / "lock";
    _lock = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (_lock < 0)
        return "cannot open " + lockFile.string() + ": " + std::strerror(errno);
    if (::flock(_lock, LOCK_EX | LOCK_NB) != 0)
        return "another server uses the data folder " + folder.string();
    const auto file = folder / "store.sqlite";
    // Made readable by its owner only; SQLite gives its journal files the same mode.
    if (const int made = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600); made >= 0)
        ::close(made);
    if (sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK)
        return "cannot open " + file.string() + ": " + (_db ? sqlite3_errmsg(_db) : "out of memory");
    char* message = nullptr;
    if (sqlite3_exec(_db, Schema, nullptr, nullptr, &message) != SQLITE_OK) {
        std::string reason = message ? message : "unknown error";
        sqlite3_free(message);
        return "cannot set up " + file.string() + ": " + reason;
    }
    return {};
}

std::optional<User> Store::FindUser(const std::string& id) {
    Statement select(_db,
                     "SELECT u.id, u.username, coalesce(i.subject, '') FROM users u LEFT JOIN identities i "
                     "ON i.user_id = u.id AND i.provider = 'ios_sub' WHERE u.id = ?",
                     {id});
    if (!select.Step())
        return std::nullopt;
    return User{select.Text(0), select.Text(1), select.Text(2)};
}

User Store::CreateUser(const std::string& username, const std::string& country) {
    Statement insert(_db, "INSERT INTO users(username, country) VALUES(?, ?)", {username, country});
    insert.Step();
    if (insert.Failed())
        throw std::runtime_error(sqlite3_errmsg(_db));
    return User{std::to_string(sqlite3_last_insert_rowid(_db)), username, {}};
}

int Store::CountUsers() {
    Statement count(_db, "SELECT count(*) FROM users", {});
    return count.Step() ? static_cast<int>(count.Number(0)) : 0;
}

std::optional<User> Store::ByIdentity(const std::string& provider, const std::string& subject) {
    Statement select(_db, "SELECT user_id FROM identities WHERE provider = ? AND subject = ?", {provider, subject});
    if (!select.Step())
        return std::nullopt;
    return FindUser(select.Text(0));
}

bool Store::Link(const std::string& provider, const std::string& subject, const std::string& userId) {
    if (const auto owner = ByIdentity(provider, subject))
        return owner->Id == userId;
    Statement insert(_db, "INSERT INTO identities(provider, subject, user_id) VALUES(?, ?, ?)",
                     {provider, subject, userId});
    insert.Step();
    return !insert.Failed();
}

bool Store::AddEmail(const std::string& email, const std::string& userId, const std::string& passwordHash) {
    Statement insert(_db, "INSERT OR IGNORE INTO emails(email, user_id, password_hash) VALUES(?, ?, ?)",
                     {email, userId, passwordHash});
    insert.Step();
    return !insert.Failed() && sqlite3_changes(_db) == 1;
}

std::optional<Store::EmailAccount> Store::FindEmail(const std::string& email) {
    Statement select(_db, "SELECT user_id, password_hash FROM emails WHERE email = ?", {email});
    if (!select.Step())
        return std::nullopt;
    return EmailAccount{select.Text(0), select.Text(1)};
}

bool Store::RememberSignature(const std::string& signature, std::int64_t expires, std::int64_t now) {
    Statement prune(_db, "DELETE FROM signatures WHERE expires < ?", {std::to_string(now)});
    prune.Step();
    Statement insert(_db, "INSERT OR IGNORE INTO signatures(signature, expires) VALUES(?, ?)",
                     {signature, std::to_string(expires)});
    insert.Step();
    return !insert.Failed() && sqlite3_changes(_db) == 1;
}

Store::Relationship Store::AddRelationship(const std::string& userA, const std::string& userB, int status) {
    Statement insert(_db, "INSERT INTO relationships(user_a, user_b) VALUES(?, ?)", {userA, userB});
    insert.Step();
    if (insert.Failed())
        throw std::runtime_error(sqlite3_errmsg(_db));
    const std::string id = std::to_string(sqlite3_last_insert_rowid(_db));
    if (status != Relationship::Friends) {
        Statement mark(_db, "INSERT OR REPLACE INTO relationship_status(id, status) VALUES(?, ?)",
                       {id, std::to_string(status)});
        mark.Step();
    }
    return {id, userA, userB, status};
}

std::optional<Store::Relationship> Store::FindRelationship(const std::string& id) {
    Statement select(_db,
                     "SELECT r.id, r.user_a, r.user_b, coalesce(s.status, 2) FROM relationships r "
                     "LEFT JOIN relationship_status s ON s.id = r.id WHERE r.id = ?",
                     {id});
    if (!select.Step())
        return std::nullopt;
    return Relationship{select.Text(0), select.Text(1), select.Text(2), static_cast<int>(select.Number(3))};
}

void Store::RemoveRelationship(const std::string& id) {
    Statement status(_db, "DELETE FROM relationship_status WHERE id = ?", {id});
    status.Step();
    Statement remove(_db, "DELETE FROM relationships WHERE id = ?", {id});
    remove.Step();
}

int Store::CountRelationships(const std::string& userId) {
    Statement count(_db, "SELECT count(*) FROM relationships WHERE user_a = ?1 OR user_b = ?1", {userId});
    return count.Step() ? static_cast<int>(count.Number(0)) : 0;
}

std::vector<Store::Relationship> Store::Relationships(const std::string& userId) {
    Statement select(_db,
                     "SELECT r.id, r.user_a, r.user_b, coalesce(s.status, 2) FROM relationships r "
                     "LEFT JOIN relationship_status s ON s.id = r.id WHERE r.user_a = ?1 OR r.user_b = ?1 ORDER BY r.id",
                     {userId});
    std::vector<Relationship> relationships;
    while (select.Step())
        relationships.push_back({select.Text(0), select.Text(1), select.Text(2), static_cast<int>(select.Number(3))});
    return relationships;
}

Store::ChatMessage Store::AddChatMessage(const std::string& relationshipId, const std::string& speakerId,
                                         const std::string& message, const std::string& insertedAt) {
    Statement insert(_db, "INSERT INTO chat_messages(relationship_id, speaker_id, message, inserted_at) "
                          "VALUES(?, ?, ?, ?)",
                     {relationshipId, speakerId, message, insertedAt});
    insert.Step();
    if (insert.Failed())
        throw std::runtime_error(sqlite3_errmsg(_db));
    return {std::to_string(sqlite3_last_insert_rowid(_db)), speakerId, message, insertedAt};
}

std::vector<Store::ChatMessage> Store::ChatMessages(const std::string& relationshipId) {
    Statement select(_db,
                     "SELECT id, speaker_id, message, inserted_at FROM chat_messages WHERE relationship_id = ? "
                     "ORDER BY id",
                     {relationshipId});
    std::vector<ChatMessage> messages;
    while (select.Step())
        messages.push_back({select.Text(0), select.Text(1), select.Text(2), select.Text(3)});
    return messages;
}

std::vector<User> Store::AllUsers() {
    Statement select(_db, "SELECT id, username FROM users ORDER BY id", {});
    std::vector<User> users;
    while (select.Step())
        users.push_back({select.Text(0), select.Text(1), {}});
    return users;
}

void Store::SetUsername(const std::string& userId, const std::string& username) {
    Statement update(_db, "UPDATE users SET username = ? WHERE id = ?", {username, userId});
    update.Step();
}

void Store::SetCountry(const std::string& userId, const std::string& country) {
    Statement update(_db, "UPDATE users SET country = ? WHERE id = ?", {country, userId});
    update.Step();
}

std::string Store::Country(const std::string& userId) {
    Statement select(_db, "SELECT country FROM users WHERE id = ?", {userId});
    return select.Step() ? select.Text(0) : "";
}

std::optional<std::string> Store::UserValue(const std::string& userId, const std::string& key) {
    Statement select(_db, "SELECT value FROM user_values WHERE user_id = ? AND key = ?", {userId, key});
    if (!select.Step())
        return std::nullopt;
    return select.Text(0);
}

void Store::SetUserValue(const std::string& userId, const std::string& key, const std::string& value) {
    Statement upsert(_db,
                     "INSERT INTO user_values(user_id, key, value) VALUES(?, ?, ?) "
                     "ON CONFLICT(user_id, key) DO UPDATE SET value = excluded.value",
                     {userId, key, value});
    upsert.Step();
    if (upsert.Failed())
        throw std::runtime_error("the store failed to keep a value");
}

void Store::Exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(_db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string reason = message ? message : "unknown error";
        sqlite3_free(message);
        throw std::runtime_error("the store failed: " + reason);
    }
}

void Store::Transaction(const std::function<void()>& change) {
    Exec("BEGIN IMMEDIATE");
    try {
        change();
        Exec("COMMIT");
    } catch (...) {
        sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Store::MoveChips(const std::string& gameId, const std::string& userId, const std::string& balance, int held) {
    Transaction([&] {
        SetUserValue(userId, "chips", balance);
        const auto change = [&](const char* sql, std::initializer_list<std::string> values) {
            Statement statement(_db, sql, values);
            statement.Step();
            if (statement.Failed())
                throw std::runtime_error("the store failed to keep a bet");
        };
        if (held > 0)
            change("INSERT OR REPLACE INTO held_bets(game_id, user_id, chips) VALUES(?, ?, ?)",
                   {gameId, userId, std::to_string(held)});
        else
            change("DELETE FROM held_bets WHERE game_id = ? AND user_id = ?", {gameId, userId});
    });
}

void Store::HoldBet(const std::string& gameId, const std::string& userId, int chips, int balanceAfter) {
    MoveChips(gameId, userId, std::to_string(balanceAfter), chips);
}

void Store::ReleaseBet(const std::string& gameId, const std::string& userId, int balanceAfter) {
    MoveChips(gameId, userId, std::to_string(balanceAfter), 0);
}

std::vector<Store::HeldBet> Store::HeldBets() {
    Statement select(_db, "SELECT game_id, user_id, chips FROM held_bets ORDER BY game_id, user_id", {});
    std::vector<HeldBet> bets;
    while (select.Step())
        bets.push_back({select.Text(0), select.Text(1), static_cast<int>(select.Number(2))});
    return bets;
}

void Store::SetUserValues(const std::vector<UserValueChange>& changes) {
    Transaction([&] {
        for (const UserValueChange& change : changes)
            SetUserValue(change.UserId, change.Key, change.Value);
    });
}

} // namespace qv::server
