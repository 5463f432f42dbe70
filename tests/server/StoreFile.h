#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace qv::test {

// A second connection to the file of a store no server has open, as another program would have: to make some writes
// fail with a trigger.
class StoreFile {
public:
    explicit StoreFile(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &_db); }
    ~StoreFile() { sqlite3_close(_db); }
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    bool Exec(const std::string& sql) { return sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }

    // A change of `table` (its rows `which`: "UPDATE", "DELETE"...) fails while the value "full" of user 0 is "1", as
    // on a full disk; the server's own store turns it on and off.
    bool FailWhenFull(const std::string& which, const std::string& table, const std::string& when = "1") {
        return Exec("CREATE TRIGGER full_" + table + " BEFORE " + which + " ON " + table + " WHEN " + when +
                    " AND (SELECT value FROM user_values WHERE user_id = 0 AND key = 'full') = '1' "
                    "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END");
    }

private:
    sqlite3* _db = nullptr;
};

} // namespace qv::test
