#include "platform/data/SqliteStore.h"

#include "platform/base/Log.h"
#include "platform/data/Files.h"

#include <sqlite3.h>

#include <limits>
#include <set>

namespace qv::platform {

namespace {

namespace fs = std::filesystem;

using Connection = std::unique_ptr<sqlite3, decltype([](sqlite3* db) { sqlite3_close(db); })>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype([](sqlite3_stmt* query) { sqlite3_finalize(query); })>;

constexpr int BusyTimeoutMilliseconds = 200;
constexpr const char* SetUp = "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                              "CREATE TABLE IF NOT EXISTS kv(k TEXT PRIMARY KEY, v ANY) STRICT, WITHOUT ROWID";

bool Execute(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &query, nullptr);
    return Statement(query);
}

std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

KeyValueStore::Value ValueAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
        return sqlite3_column_int(row, column);
    case SQLITE_FLOAT:
        return static_cast<float>(sqlite3_column_double(row, column));
    case SQLITE_NULL: // What SQLite makes of a NaN.
        return std::numeric_limits<float>::quiet_NaN();
    default:
        return TextAt(row, column);
    }
}

int Bind(sqlite3_stmt* query, int index, std::string_view text) {
    return sqlite3_bind_text64(query, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int Bind(sqlite3_stmt* query, int index, const SharedText& text) {
    return Bind(query, index, text.Text);
}

int Bind(sqlite3_stmt* query, int index, int number) {
    return sqlite3_bind_int(query, index, number);
}

int Bind(sqlite3_stmt* query, int index, float number) {
    return sqlite3_bind_double(query, index, number);
}

// Stores the value, or deletes the key when there is none.
bool WriteRow(sqlite3* db, const std::string& key, const KeyValueStore::Value* value) {
    const Statement query = Prepare(db, value ? "REPLACE INTO kv VALUES(?, ?)" : "DELETE FROM kv WHERE k = ?");
    const auto bindValue = [&](const auto& held) { return Bind(query.get(), 2, held); };
    return query && Bind(query.get(), 1, key) == SQLITE_OK && (!value || std::visit(bindValue, *value) == SQLITE_OK) &&
           sqlite3_step(query.get()) == SQLITE_DONE;
}

// Writes all of the `keys` or none. One that `entries` lacks is deleted.
bool Commit(sqlite3* db, const KeyValueStore::Entries& entries, const std::set<std::string>& keys) {
    if (!Execute(db, "BEGIN IMMEDIATE"))
        return false;
    for (const std::string& key : keys) {
        const auto found = entries.find(key);
        if (!WriteRow(db, key, found == entries.end() ? nullptr : &found->second))
            return false;
    }
    return Execute(db, "COMMIT");
}

// Damage in pages that reading the rows does not visit, such as the free list, would otherwise show only when a save
// needs them. Checking a store of up to a megabyte takes under a millisecond, a tenth of reading its rows
// (StoreBenchmark); larger ones are left to the saves.
constexpr std::uintmax_t LargestChecked = 1 << 20;

bool IsDamage(int error) {
    return error == SQLITE_CORRUPT || error == SQLITE_NOTADB;
}

// What is wrong with the file; an empty text when it holds together, or when the check could not be made.
std::string QuickCheck(sqlite3* db) {
    const Statement check = Prepare(db, "PRAGMA quick_check(1)");
    const int step = check ? sqlite3_step(check.get()) : sqlite3_errcode(db);
    if (step != SQLITE_ROW)
        return IsDamage(step & 0xFF) ? sqlite3_errstr(step) : std::string();
    const std::string verdict = TextAt(check.get(), 0);
    return verdict == "ok" ? std::string() : verdict;
}

struct Opened {
    Connection Db;
    KeyValueStore::Entries Entries;
    int Error = SQLITE_OK;
    std::string Damage; // Found after the rows were read.
};

Opened Open(const fs::path& file) {
    // SQLite gives its side files the mode of the main one.
    if (!EnsurePrivateFile(file))
        return {.Error = SQLITE_CANTOPEN};

    sqlite3* db = nullptr;
    const int status = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    Opened opened{.Db = Connection(db)};
    if (status != SQLITE_OK)
        return {.Error = status};
    sqlite3_busy_timeout(db, BusyTimeoutMilliseconds);

    const Statement rows = Execute(db, SetUp) ? Prepare(db, "SELECT k, v FROM kv") : nullptr;
    if (!rows)
        return {.Error = sqlite3_errcode(db)};
    int step = SQLITE_OK;
    while ((step = sqlite3_step(rows.get())) == SQLITE_ROW)
        opened.Entries.emplace(TextAt(rows.get(), 0), ValueAt(rows.get(), 1));
    if (step != SQLITE_DONE)
        return {.Error = step};
    std::error_code error;
    if (fs::file_size(file, error) <= LargestChecked && !error)
        opened.Damage = QuickCheck(db);
    return opened;
}

// A lock held by another client or a full disk says nothing against the file.
bool BlamesTheFile(int error) {
    return error == SQLITE_CORRUPT || error == SQLITE_NOTADB || error == SQLITE_CANTOPEN || error == SQLITE_ERROR;
}

// Returns the file's new path, or none when it could not be moved.
std::optional<fs::path> MoveAside(const fs::path& file) {
    std::error_code error;
    std::string aside = file.string() + ".corrupt";
    for (int copy = 2; fs::exists(aside, error); ++copy)
        aside = file.string() + ".corrupt" + std::to_string(copy);

    fs::rename(file, aside, error);
    if (error)
        return std::nullopt;
    for (const char* suffix : {"-wal", "-shm"})
        fs::rename(file.string() + suffix, aside + suffix, error);
    return aside;
}

// For a file that was read but then found damaged, its connection already closed: moves it aside and writes the values
// in memory to a new one. None, when that cannot be done, and nothing is saved in this run. Logs once either way.
Connection StartAfresh(const fs::path& file, const KeyValueStore::Entries& entries, const std::string& damage) {
    const std::string problem = "The store " + file.string() + " is damaged (" + damage + "); ";
    const auto aside = MoveAside(file);
    Opened fresh = aside ? Open(file) : Opened{};
    std::set<std::string> keys;
    for (const auto& [key, value] : entries)
        keys.insert(key);
    if (!fresh.Db || !fresh.Damage.empty() || !Commit(fresh.Db.get(), entries, keys)) {
        Log::Error(problem + "nothing will be saved in this run");
        return nullptr;
    }
    Log::Warning(problem + "it was moved aside to " + aside->string() + " and its values written to a new one");
    return std::move(fresh.Db);
}

class SqliteStore final : public KeyValueStore {
public:
    SqliteStore(fs::path file, Opened opened)
        : KeyValueStore(std::move(opened.Entries)), _file(std::move(file)), _db(std::move(opened.Db)) {}
    ~SqliteStore() override { Save(); }

private:
    bool Persist(const Entries& entries, const Keys& changed) override {
        if (!_db)
            return false;
        if (changed.empty() || Commit(_db.get(), entries, changed))
            return true;
        const int error = sqlite3_errcode(_db.get());
        const std::string message = sqlite3_errmsg(_db.get());
        Execute(_db.get(), "ROLLBACK");
        if (IsDamage(error)) {
            _db.reset();
            _db = StartAfresh(_file, entries, message);
            return _db != nullptr;
        }
        Log::Error("The stored values could not be saved: " + message);
        return false;
    }

    fs::path _file;
    Connection _db;
};

} // namespace

std::unique_ptr<KeyValueStore> OpenSqliteStore(const fs::path& file) {
    Opened opened = Open(file);
    const auto problem = [&] {
        return "The store " + file.string() + " cannot be read (" + sqlite3_errstr(opened.Error) + "); ";
    };

    if (const auto aside = BlamesTheFile(opened.Error) ? MoveAside(file) : std::nullopt) {
        Log::Warning(problem() + "it was moved aside to " + aside->string() + " and a new one started");
        opened = Open(file);
    }
    if (opened.Db && !opened.Damage.empty()) {
        opened.Db.reset();
        opened.Db = StartAfresh(file, opened.Entries, opened.Damage);
    } else if (!opened.Db) {
        Log::Error(problem() + "nothing will be saved in this run");
    }
    return std::make_unique<SqliteStore>(file, std::move(opened));
}

} // namespace qv::platform
