/*
 * Keeps the server's lasting data in one SQLite file, with the ranking of users by rating held in
 * memory beside it. Open locks the folder, sets up the schema and loads the ranking, and has to
 * succeed before other calls are made. Statements go through Query, which caches them by their
 * text. Changes that belong together run inside Transaction; ratings changed there wait in
 * _pendingRatings and reach the ranking only on commit, so that memory and file agree after a
 * failure.
 */
#include "server/Store.h"

#include <sqlite3.h>

#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <algorithm>
#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace qv::server {

namespace {

// Run at each opening, so each statement must be harmless when its object exists. The name index
// holds no text of its own but refers to users, so the triggers keep it in step; on a rename the
// old name has to be handed over exactly for its entries to be removed. A relationship has a row
// in relationship_status only when its status is not Friends.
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
CREATE TABLE IF NOT EXISTS sequences(name TEXT PRIMARY KEY, next INTEGER NOT NULL) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS identities_of_user ON identities(user_id, provider);
CREATE INDEX IF NOT EXISTS relationships_of_a ON relationships(user_a);
CREATE INDEX IF NOT EXISTS relationships_of_b ON relationships(user_b);
CREATE INDEX IF NOT EXISTS chat_messages_of_relationship ON chat_messages(relationship_id, id);
CREATE INDEX IF NOT EXISTS signatures_by_expiry ON signatures(expires);
CREATE INDEX IF NOT EXISTS invite_links ON user_values(value) WHERE key = 'invite_link_id';
CREATE VIRTUAL TABLE IF NOT EXISTS user_names USING fts5(username, content='users', content_rowid='id',
                                                         tokenize='trigram');
CREATE TRIGGER IF NOT EXISTS user_names_made AFTER INSERT ON users BEGIN
    INSERT INTO user_names(rowid, username) VALUES(new.id, new.username);
END;
CREATE TRIGGER IF NOT EXISTS user_names_changed AFTER UPDATE OF username ON users BEGIN
    INSERT INTO user_names(user_names, rowid, username) VALUES('delete', old.id, old.username);
    INSERT INTO user_names(rowid, username) VALUES(new.id, new.username);
END;
)";

// A LIKE pattern that finds the text anywhere, its wildcards taken as they are.
std::string Anywhere(std::string_view text) {
    std::string pattern = "%";
    for (const char c : text) {
        if (c == '%' || c == '_' || c == '\\')
            pattern += '\\';
        pattern += c;
    }
    return pattern + '%';
}

// The whole text has to be a number in the range of int: "12" gives 12, while "12x", an empty text
// and an overflowing one give the fallback.
int Whole(std::string_view text, int fallback) {
    int value = fallback;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

// Text that does not start with a number gives 0, and trailing characters are ignored.
std::int64_t IdNumber(std::string_view id) {
    std::int64_t value = 0;
    std::from_chars(id.data(), id.data() + id.size(), value);
    return value;
}

} // namespace

// One statement of the store's cache with its values bound; reset for its next use when it goes. A statement still
// stepping when the same text is asked for again is prepared anew for the second use.
class Store::Query {
public:
    Query(Store& store, const char* sql, std::initializer_list<std::string_view> values) : _store(store) {
        // The entry is kept by pointer for the life of the query, so the cache must not move its
        // entries when others are added.
        Cached& cached = store._statements[sql];
        if (!cached.InUse) {
            // Prepared on first use and kept. InUse is set only after success, so a failed
            // preparation leaves the entry free for another try.
            if (!cached.Statement && sqlite3_prepare_v3(store._db, sql, -1, SQLITE_PREPARE_PERSISTENT,
                                                        &cached.Statement, nullptr) != SQLITE_OK)
                throw std::runtime_error(std::string("the store cannot prepare a statement: ") +
                                         sqlite3_errmsg(store._db));
            cached.InUse = true;
            _cached = &cached;
            _statement = cached.Statement;
        } else if (sqlite3_prepare_v2(store._db, sql, -1, &_statement, nullptr) != SQLITE_OK) {
            throw std::runtime_error(std::string("the store cannot prepare a statement: ") + sqlite3_errmsg(store._db));
        }
        // Values are bound as text, counted from 1; the integer columns convert them when storing
        // and comparing. SQLite copies the bytes, as many callers pass temporaries, such as the
        // result of std::to_string, that are gone once the constructor returns.
        int index = 0;
        for (const std::string_view value : values)
            sqlite3_bind_text(_statement, ++index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;
    ~Query() {
        if (_cached) {
            // The reset ends a read that was not stepped to its end, as in lookups that take one
            // row. Without it the statement would stay open in the cache.
            sqlite3_reset(_statement);
            sqlite3_clear_bindings(_statement);
            _cached->InUse = false;
        } else {
            sqlite3_finalize(_statement);
        }
    }

    // True while there is a row; throws when the store fails.
    bool Step() {
        ++_store._steps;
        const int status = sqlite3_step(_statement);
        if (status == SQLITE_ROW)
            return true;
        if (status == SQLITE_DONE)
            return false;
        throw std::runtime_error(std::string("the store failed: ") + sqlite3_errmsg(_store._db));
    }
    // Runs a change to its end; the rows it changed.
    int Run() {
        while (Step()) {
        }
        return sqlite3_changes(_store._db);
    }

    std::string Text(int column) const {
        // The text is fetched before its length, because fetching may convert the value and so
        // change the length. Going by the length keeps zero bytes inside the text; NULL gives an
        // empty string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_statement, column))) : "";
    }
    std::int64_t Number(int column) const { return sqlite3_column_int64(_statement, column); }
    bool IsNull(int column) const { return sqlite3_column_type(_statement, column) == SQLITE_NULL; }

private:
    Store& _store;
    Cached* _cached = nullptr;
    sqlite3_stmt* _statement = nullptr;
};

// The users by rating, highest first, then by id, with the rating of each: places in the logarithm of the users.
struct Store::Order {
    using Key = std::pair<int, std::int64_t>; // Minus the rating, the id.
    __gnu_pbds::tree<Key, __gnu_pbds::null_type, std::less<Key>, __gnu_pbds::rb_tree_tag,
                     __gnu_pbds::tree_order_statistics_node_update>
        Ranked;
    std::unordered_map<std::int64_t, int> Ratings;

    // Each user has one key in Ranked, built from the rating in Ratings. The old key must be
    // erased while the old rating is still known, or the user would be ranked twice.
    void Set(std::int64_t id, int rating) {
        if (const auto found = Ratings.find(id); found != Ratings.end()) {
            Ranked.erase({-found->second, id});
            found->second = rating;
        } else {
            Ratings.emplace(id, rating);
        }
        Ranked.insert({-rating, id});
    }
};

Store::Store() : _order(std::make_unique<Order>()) {}

// The order matters: SQLite refuses to close a connection that still has statements, and the lock
// goes last, so that another server cannot enter the folder while the file is open.
Store::~Store() {
    for (auto& [sql, cached] : _statements)
        sqlite3_finalize(cached.Statement);
    if (_db)
        sqlite3_close(_db);
    if (_lock >= 0)
        ::close(_lock);
}

// Gives an empty string on success, otherwise the reason for the failure.
std::string Store::Open(const std::filesystem::path& folder) {
    std::error_code error;
    // True only when the folder was made just now, so an existing folder keeps its permissions.
    if (std::filesystem::create_directories(folder, error))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    if (error)
        return "cannot make the data folder " + folder.string() + ": " + error.message();
    const auto lockFile = folder / "lock";
    _lock = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (_lock < 0)
        return "cannot open " + lockFile.string() + ": " + std::strerror(errno);
    // Does not wait: a second server fails at once. The lock lasts as long as the descriptor,
    // which is therefore kept until the store is destroyed.
    if (::flock(_lock, LOCK_EX | LOCK_NB) != 0)
        return "another server uses the data folder " + folder.string();
    const auto file = folder / "store.sqlite";
    // Made readable by its owner only; SQLite gives its journal files the same mode.
    if (const int made = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600); made >= 0)
        ::close(made);
    // NOMUTEX means that SQLite does not guard this connection against concurrent use, so the
    // store must not be used by two threads at once. A failed open can still leave a handle, which
    // gives the message here and is closed by the destructor.
    if (sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK)
        return "cannot open " + file.string() + ": " + (_db ? sqlite3_errmsg(_db) : "out of memory");
    char* message = nullptr;
    try {
        // The store is this server's alone (the lock file sees to it): the file's locks are taken once and kept,
        // rather than taken and given back for each statement. Set before the file is first read.
        Exec("PRAGMA locking_mode=EXCLUSIVE");
        // A store from before the name index gets it filled once.
        bool named = false;
        {
            Query names(*this, "SELECT count(*) FROM sqlite_master WHERE name = 'user_names'", {});
            named = names.Step() && names.Number(0) > 0;
        }
        if (sqlite3_exec(_db, Schema, nullptr, nullptr, &message) != SQLITE_OK) {
            std::string reason = message ? message : "unknown error";
            sqlite3_free(message);
            return "cannot set up " + file.string() + ": " + reason;
        }
        // The triggers see only later changes, so names already in users are indexed here. For a
        // new store this finds nothing to do.
        if (!named)
            Exec("INSERT INTO user_names(user_names) VALUES('rebuild')");
        // Comes after the schema, whose tables it reads.
        LoadRatings();
    } catch (const std::exception& failure) {
        return "cannot read " + file.string() + ": " + failure.what();
    }
    return {};
}

// The outer join keeps users without a stored rating, who are ranked by their default one. A
// stored value that is not a whole number ranks as 0.
void Store::LoadRatings() {
    Query select(*this,
                 "SELECT u.id, v.value FROM users u LEFT JOIN user_values v ON v.user_id = u.id AND v.key = 'rating'",
                 {});
    while (select.Step()) {
        const std::string id = select.Text(0);
        _order->Set(select.Number(0), select.IsNull(1) ? DefaultRating(id) : Whole(select.Text(1), 0));
    }
}

// A user without an "ios_sub" identity is still found, with an empty subject.
std::optional<User> Store::FindUser(const std::string& id) {
    Query select(*this,
                 "SELECT u.id, u.username, coalesce(i.subject, '') FROM users u LEFT JOIN identities i "
                 "ON i.user_id = u.id AND i.provider = 'ios_sub' WHERE u.id = ?",
                 {id});
    if (!select.Step())
        return std::nullopt;
    return User{select.Text(0), select.Text(1), select.Text(2)};
}

// The default rating is not stored, only ranked; LoadRatings derives it again from the id.
User Store::CreateUser(const std::string& username, const std::string& country) {
    Query insert(*this, "INSERT INTO users(username, country) VALUES(?, ?)", {username, country});
    insert.Run();
    // The trigger's own insert into the name index does not disturb this id, as SQLite restores it
    // when a trigger ends.
    const std::string id = std::to_string(sqlite3_last_insert_rowid(_db));
    NoteRating(id, DefaultRating(id));
    return User{id, username, {}};
}

// Counted from the ranking without a query, so a user made in a transaction still open is not
// included.
int Store::CountUsers() {
    return static_cast<int>(_order->Ratings.size());
}

std::vector<User> Store::FirstUsers(std::size_t count) {
    Query select(*this, "SELECT id, username FROM users ORDER BY id LIMIT ?", {std::to_string(count)});
    std::vector<User> users;
    while (select.Step())
        users.push_back({select.Text(0), select.Text(1), {}});
    return users;
}

std::optional<User> Store::ByIdentity(const std::string& provider, const std::string& subject) {
    Query select(*this, "SELECT user_id FROM identities WHERE provider = ? AND subject = ?", {provider, subject});
    if (!select.Step())
        return std::nullopt;
    const std::string userId = select.Text(0);
    return FindUser(userId);
}

// Linking again to the same user succeeds and changes nothing; an identity that belongs to another
// user is left with that user, and the answer is false.
bool Store::Link(const std::string& provider, const std::string& subject, const std::string& userId) {
    if (const auto owner = ByIdentity(provider, subject))
        return owner->Id == userId;
    Query insert(*this, "INSERT INTO identities(provider, subject, user_id) VALUES(?, ?, ?)",
                 {provider, subject, userId});
    insert.Run();
    return true;
}

// False when the email is taken; the existing account is not touched. Emails compare byte for
// byte, so letter case makes them different.
bool Store::AddEmail(const std::string& email, const std::string& userId, const std::string& passwordHash) {
    Query insert(*this, "INSERT OR IGNORE INTO emails(email, user_id, password_hash) VALUES(?, ?, ?)",
                 {email, userId, passwordHash});
    return insert.Run() == 1;
}

std::optional<Store::EmailAccount> Store::FindEmail(const std::string& email) {
    Query select(*this, "SELECT user_id, password_hash FROM emails WHERE email = ?", {email});
    if (!select.Step())
        return std::nullopt;
    return EmailAccount{select.Text(0), select.Text(1)};
}

// True only when the signature was not yet stored. Expired ones are removed first, so the table
// stays small; one that expires exactly at `now` is kept.
bool Store::RememberSignature(const std::string& signature, std::int64_t expires, std::int64_t now) {
    Query prune(*this, "DELETE FROM signatures WHERE expires < ?", {std::to_string(now)});
    prune.Run();
    Query insert(*this, "INSERT OR IGNORE INTO signatures(signature, expires) VALUES(?, ?)",
                 {signature, std::to_string(expires)});
    return insert.Run() == 1;
}

// Does not check whether the two are related already; that is the caller's part. The relationship
// and its status go in together, since a row without a status would read as Friends.
Store::Relationship Store::AddRelationship(const std::string& userA, const std::string& userB, int status) {
    std::string id;
    Transaction([&] {
        Query insert(*this, "INSERT INTO relationships(user_a, user_b) VALUES(?, ?)", {userA, userB});
        insert.Run();
        id = std::to_string(sqlite3_last_insert_rowid(_db));
        if (status != Relationship::Friends) {
            Query mark(*this, "INSERT OR REPLACE INTO relationship_status(id, status) VALUES(?, ?)",
                       {id, std::to_string(status)});
            mark.Run();
        }
    });
    return {id, userA, userB, status};
}

// The 2 that stands for a missing status must stay equal to Relationship::Friends, the one status
// for which AddRelationship writes no row.
std::optional<Store::Relationship> Store::FindRelationship(const std::string& id) {
    Query select(*this,
                 "SELECT r.id, r.user_a, r.user_b, coalesce(s.status, 2) FROM relationships r "
                 "LEFT JOIN relationship_status s ON s.id = r.id WHERE r.id = ?",
                 {id});
    if (!select.Step())
        return std::nullopt;
    return Relationship{select.Text(0), select.Text(1), select.Text(2), static_cast<int>(select.Number(3))};
}

void Store::RemoveRelationship(const std::string& id) {
    Transaction([&] {
        // The status has to go as well: SQLite may give the id of a deleted last row to a new
        // relationship, which would then inherit it.
        Query status(*this, "DELETE FROM relationship_status WHERE id = ?", {id});
        status.Run();
        Query remove(*this, "DELETE FROM relationships WHERE id = ?", {id});
        remove.Run();
    });
}

// Counts rows with the user on either side, whatever their status. ?1 appears twice so that one
// bound value serves both.
int Store::CountRelationships(const std::string& userId) {
    Query count(*this, "SELECT count(*) FROM relationships WHERE user_a = ?1 OR user_b = ?1", {userId});
    return count.Step() ? static_cast<int>(count.Number(0)) : 0;
}

std::vector<Store::Relationship> Store::Relationships(const std::string& userId) {
    Query select(*this,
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
    Query insert(*this,
                 "INSERT INTO chat_messages(relationship_id, speaker_id, message, inserted_at) VALUES(?, ?, ?, ?)",
                 {relationshipId, speakerId, message, insertedAt});
    insert.Run();
    return {std::to_string(sqlite3_last_insert_rowid(_db)), speakerId, message, insertedAt};
}

// Ordered by id, which follows the order of adding and does not depend on the text in inserted_at.
std::vector<Store::ChatMessage> Store::ChatMessages(const std::string& relationshipId) {
    Query select(*this,
                 "SELECT id, speaker_id, message, inserted_at FROM chat_messages WHERE relationship_id = ? ORDER BY id",
                 {relationshipId});
    std::vector<ChatMessage> messages;
    while (select.Step())
        messages.push_back({select.Text(0), select.Text(1), select.Text(2), select.Text(3)});
    return messages;
}

// Finds the part anywhere in a name, ignoring the case of ASCII letters. The rowid of the name
// index is the user's id, so results come in id order; an empty part gives the first `count`
// users.
std::vector<User> Store::FindUsersNamed(const std::string& part, std::size_t count) {
    Query select(*this,
                 "SELECT u.id, u.username FROM user_names n JOIN users u ON u.id = n.rowid "
                 "WHERE n.username LIKE ? ESCAPE '\\' ORDER BY n.rowid LIMIT ?",
                 {Anywhere(part), std::to_string(count)});
    std::vector<User> users;
    while (select.Step())
        users.push_back({select.Text(0), select.Text(1), {}});
    return users;
}

std::vector<User> Store::AllUsers() {
    Query select(*this, "SELECT id, username FROM users ORDER BY id", {});
    std::vector<User> users;
    while (select.Step())
        users.push_back({select.Text(0), select.Text(1), {}});
    return users;
}

// The trigger on users moves the name index along. An unknown id changes nothing and raises no
// error.
void Store::SetUsername(const std::string& userId, const std::string& username) {
    Query update(*this, "UPDATE users SET username = ? WHERE id = ?", {username, userId});
    update.Run();
}

void Store::SetCountry(const std::string& userId, const std::string& country) {
    Query update(*this, "UPDATE users SET country = ? WHERE id = ?", {country, userId});
    update.Run();
}

std::string Store::Country(const std::string& userId) {
    Query select(*this, "SELECT country FROM users WHERE id = ?", {userId});
    return select.Step() ? select.Text(0) : "";
}

// None means never set, which differs from a stored empty string.
std::optional<std::string> Store::UserValue(const std::string& userId, const std::string& key) {
    Query select(*this, "SELECT value FROM user_values WHERE user_id = ? AND key = ?", {userId, key});
    if (!select.Step())
        return std::nullopt;
    return select.Text(0);
}

// The one place where a stored rating changes, so the ranking is kept in step here. The row is
// written first: if that throws, the ranking is untouched.
void Store::SetUserValue(const std::string& userId, const std::string& key, const std::string& value) {
    Query upsert(*this,
                 "INSERT INTO user_values(user_id, key, value) VALUES(?, ?, ?) "
                 "ON CONFLICT(user_id, key) DO UPDATE SET value = excluded.value",
                 {userId, key, value});
    upsert.Run();
    // Only users are ordered; a user made in the open transaction is one too.
    if (key == RatingKey &&
        (_order->Ratings.contains(IdNumber(userId)) ||
         std::ranges::any_of(_pendingRatings, [&](const auto& pending) { return pending.first == userId; })))
        NoteRating(userId, Whole(value, 0));
}

bool Store::HasUserValue(const std::string& userId, const std::string& key) {
    Query select(*this, "SELECT 1 FROM user_values WHERE user_id = ? AND key = ?", {userId, key});
    return select.Step();
}

// Leaves out the avatar picture and the keys that start with "revoked token "; they have to be
// asked for by name.
std::map<std::string, std::string, std::less<>> Store::UserValues(const std::string& userId) {
    Query select(*this,
                 "SELECT key, value FROM user_values WHERE user_id = ? AND key <> 'avatar_png' "
                 "AND key NOT LIKE 'revoked token %'",
                 {userId});
    std::map<std::string, std::string, std::less<>> values;
    while (select.Step())
        values.emplace(select.Text(0), select.Text(1));
    return values;
}

// The key stands in the text and is not bound, so that SQLite can see that the partial index
// invite_links applies. It has to match the key under which SocialApi stores the link.
std::optional<std::string> Store::InviteLinkOwner(const std::string& linkId) {
    Query select(*this,
                 "SELECT user_id FROM user_values WHERE key = 'invite_link_id' AND value = ? ORDER BY user_id LIMIT 1",
                 {linkId});
    if (!select.Step())
        return std::nullopt;
    return select.Text(0);
}

// Either all the changes are stored or none. They apply in order, so of two changes to the same
// key the later one stands.
void Store::SetUserValues(const std::vector<UserValueChange>& changes) {
    Transaction([&] {
        for (const UserValueChange& change : changes)
            SetUserValue(change.UserId, change.Key, change.Value);
    });
}

// Depends on the id alone, so it is the same after each start: id 5 gives 5 * 337 = 1685, which
// leaves 185, so 1185. Another formula would move the users who have no stored rating.
int Store::DefaultRating(const std::string& userId) {
    return 1000 + Whole(userId, 0) * 337 % 1500;
}

int Store::Rating(const std::string& userId) {
    // A change of the open transaction counts for it.
    for (auto pending = _pendingRatings.rbegin(); pending != _pendingRatings.rend(); ++pending)
        if (pending->first == userId)
            return pending->second;
    const auto found = _order->Ratings.find(IdNumber(userId));
    return found == _order->Ratings.end() ? DefaultRating(userId) : found->second;
}

// The number of users ranked ahead, so the first has place 0. It goes by committed ratings; a
// change in an open transaction shows in Rating but not here. None for an unknown user.
std::optional<std::size_t> Store::Place(const std::string& userId) {
    const std::int64_t id = IdNumber(userId);
    const auto found = _order->Ratings.find(id);
    if (found == _order->Ratings.end())
        return std::nullopt;
    return _order->Ranked.order_of_key({-found->second, id});
}

// Starts at the place counted from 0; a place past the end gives an empty list, and fewer than
// `count` ids come back near the end.
std::vector<std::string> Store::Rated(std::size_t place, std::size_t count) {
    std::vector<std::string> ids;
    for (auto at = _order->Ranked.find_by_order(place); at != _order->Ranked.end() && ids.size() < count; ++at)
        ids.push_back(std::to_string(at->second));
    return ids;
}

// The smallest id sorts before the users who have this very rating, so only strictly higher ones
// count: with 1500, 1400 and 1400, asking for 1400 gives 1.
std::size_t Store::RatedAbove(int rating) {
    return _order->Ranked.order_of_key({-rating, std::numeric_limits<std::int64_t>::min()});
}

// The first key holds the lowest negated rating, hence the second minus. Gives 0 when there are no
// users.
int Store::HighestRating() {
    return _order->Ranked.empty() ? 0 : -_order->Ranked.begin()->first;
}

// Inside a transaction the change must wait, because a rollback would undo the row but not the
// ranking.
void Store::NoteRating(const std::string& userId, int rating) {
    if (_depth > 0)
        _pendingRatings.emplace_back(userId, rating);
    else
        _order->Set(IdNumber(userId), rating);
}

// For fixed SQL without values. SQLite allocates the message, so it is copied and freed before the
// throw.
void Store::Exec(const char* sql) {
    char* message = nullptr;
    ++_steps;
    if (sqlite3_exec(_db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string reason = message ? message : "unknown error";
        sqlite3_free(message);
        throw std::runtime_error("the store failed: " + reason);
    }
}

// Runs the change as a whole: if it throws, what it wrote is undone and the exception goes on to
// the caller. Calls may nest, as when HoldBet calls SetUserValue or a caller groups several
// changes.
void Store::Transaction(const std::function<void()>& change) {
    if (_depth > 0) { // Inside another: a savepoint, so that a failure undoes this part alone.
        // Remembers how many ratings were waiting, so that a failure drops those noted by this
        // part and keeps the outer ones.
        const std::size_t pending = _pendingRatings.size();
        Query(*this, "SAVEPOINT part", {}).Run();
        ++_depth;
        try {
            change();
        } catch (...) {
            --_depth;
            // Nested parts share one name, and SQLite takes the innermost. ROLLBACK TO leaves the
            // savepoint in place, so it is released too. The result is ignored, as the first
            // exception is the one to report.
            sqlite3_exec(_db, "ROLLBACK TO part; RELEASE part", nullptr, nullptr, nullptr);
            _pendingRatings.resize(pending);
            throw;
        }
        --_depth;
        Query(*this, "RELEASE part", {}).Run();
        return;
    }
    // Takes the write lock at the start. The depth is raised only afterwards, so a failed BEGIN
    // leaves the store outside a transaction.
    Query(*this, "BEGIN IMMEDIATE", {}).Run();
    _depth = 1;
    try {
        change();
        // Inside the try, so that a failed commit is rolled back like a failed change.
        Query(*this, "COMMIT", {}).Run();
    } catch (...) {
        RolledBack();
        throw;
    }
    // Outside the try: by now the file holds the change, and there is nothing left to roll back.
    Committed();
}

void Store::Committed() {
    _depth = 0;
    // The list is emptied as it is taken. Applied in order, so the last rating noted for a user is
    // the one that stays.
    for (const auto& [userId, rating] : std::exchange(_pendingRatings, {}))
        _order->Set(IdNumber(userId), rating);
}

void Store::RolledBack() {
    _depth = 0;
    _pendingRatings.clear();
    // Sent without a check, because after some errors SQLite has already rolled back by itself and
    // then reports that no transaction is active.
    sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

// Gives the first of `count` consecutive numbers and stores the one after them. For a new name and
// a count of 10 it gives 1 and stores 11, where the next call begins. If an enclosing transaction
// fails, the reservation is undone and the numbers are given out again.
std::int64_t Store::Reserve(const std::string& name, int count) {
    std::int64_t first = 1;
    Transaction([&] {
        Query select(*this, "SELECT next FROM sequences WHERE name = ?", {name});
        if (select.Step())
            first = select.Number(0);
        Query upsert(*this,
                     "INSERT INTO sequences(name, next) VALUES(?, ?) ON CONFLICT(name) DO UPDATE SET next = excluded.next",
                     {name, std::to_string(first + count)});
        upsert.Run();
    });
    return first;
}

// The balance and the held bet change together, so chips are not lost between them. `balanceAfter`
// is the full new balance, worked out by the caller. A second bet of the user on the same game
// replaces the first and is not added to it.
void Store::HoldBet(const std::string& gameId, const std::string& userId, int chips, int balanceAfter) {
    Transaction([&] {
        SetUserValue(userId, "chips", std::to_string(balanceAfter));
        Query hold(*this, "INSERT OR REPLACE INTO held_bets(game_id, user_id, chips) VALUES(?, ?, ?)",
                   {gameId, userId, std::to_string(chips)});
        hold.Run();
    });
}

// Sets the balance as given, without reading the held amount, so the caller has to include
// whatever is returned or won. The balance is written even when no bet is held.
void Store::ReleaseBet(const std::string& gameId, const std::string& userId, int balanceAfter) {
    Transaction([&] {
        SetUserValue(userId, "chips", std::to_string(balanceAfter));
        Query release(*this, "DELETE FROM held_bets WHERE game_id = ? AND user_id = ?", {gameId, userId});
        release.Run();
    });
}

std::vector<Store::HeldBet> Store::HeldBets() {
    Query select(*this, "SELECT game_id, user_id, chips FROM held_bets ORDER BY game_id, user_id", {});
    std::vector<HeldBet> bets;
    while (select.Step())
        bets.push_back({select.Text(0), select.Text(1), static_cast<int>(select.Number(2))});
    return bets;
}

// None when no bet is held, which differs from a held bet of 0 chips.
std::optional<int> Store::HeldBy(const std::string& gameId, const std::string& userId) {
    Query select(*this, "SELECT chips FROM held_bets WHERE game_id = ? AND user_id = ?", {gameId, userId});
    if (!select.Step())
        return std::nullopt;
    return static_cast<int>(select.Number(0));
}

std::vector<Store::HeldBet> Store::HeldOn(const std::string& gameId) {
    Query select(*this, "SELECT game_id, user_id, chips FROM held_bets WHERE game_id = ? ORDER BY user_id", {gameId});
    std::vector<HeldBet> bets;
    while (select.Step())
        bets.push_back({select.Text(0), select.Text(1), static_cast<int>(select.Number(2))});
    return bets;
}

// Moves the bets of one game to another id in one statement. It throws, with nothing moved, if a
// user has a bet under both ids, as the pair of game and user is the key.
void Store::MoveHeld(const std::string& from, const std::string& to) {
    Query move(*this, "UPDATE held_bets SET game_id = ? WHERE game_id = ?", {to, from});
    move.Run();
}

} // namespace qv::server
