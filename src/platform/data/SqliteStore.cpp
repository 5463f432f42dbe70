#include "platform/data/SqliteStore.h"

#include "platform/base/Log.h"
#include "platform/data/Files.h"

#include <sqlite3.h>

#include <limits>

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

int Bind(sqlite3_stmt* query, int index, const std::string& text) {
    return sqlite3_bind_text64(query, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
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

struct Opened {
    Connection Db;
    KeyValueStore::Entries Entries;
    int Error = SQLITE_OK;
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

class SqliteStore final : public KeyValueStore {
public:
    explicit SqliteStore(Opened opened) : KeyValueStore(std::move(opened.Entries)), _db(std::move(opened.Db)) {}
    ~SqliteStore() override { Save(); }

private:
    bool Persist(const Entries& entries, const Keys& changed) override {
        if (!_db)
            return false;
        if (changed.empty() || Commit(entries, changed))
            return true;
        Log::Error(std::string("The stored values could not be saved: ") + sqlite3_errmsg(_db.get()));
        Execute(_db.get(), "ROLLBACK");
        return false;
    }

    bool Commit(const Entries& entries, const Keys& changed) {
        if (!Execute(_db.get(), "BEGIN IMMEDIATE"))
            return false;
        for (const std::string& key : changed) {
            const auto found = entries.find(key);
            if (!WriteRow(_db.get(), key, found == entries.end() ? nullptr : &found->second))
                return false;
        }
        return Execute(_db.get(), "COMMIT");
    }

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
    if (!opened.Db)
        Log::Error(problem() + "nothing will be saved in this run");
    return std::make_unique<SqliteStore>(std::move(opened));
}

} // namespace qv::platform
