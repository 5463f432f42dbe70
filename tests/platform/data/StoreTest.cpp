/*
 * Checks that the key-value stores keep what was saved, above all the SQLite one when it meets a
 * kill, a full file, damage or another client's lock. That store answers from values in memory,
 * which it reads when it opens, and writes changes out on Save or when it is destroyed. The tests
 * therefore close and reopen the file to see what is really in it, and the point at which a store
 * goes out of scope matters. Failures are looked for both in the result of Save and in the
 * captured log.
 */
#include "platform/data/Files.h"
#include "platform/data/MemoryStore.h"
#include "platform/data/SqliteStore.h"
#include "platform/data/TempFolder.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>

namespace qv::test {
namespace {

using namespace platform;
using namespace std::string_literals;
namespace fs = std::filesystem;

TEST(MemoryStoreTest, OnlyWhatWasSavedReachesTheNextRun) {
    // Stands for the file: both stores share it, and the second sees only what the first had
    // saved.
    const auto disk = std::make_shared<MemoryStore::Disk>();
    MemoryStore store(disk);
    store.SetInt("saved", 1);
    // The second save changes nothing but is still counted as a flush.
    store.Save();
    store.Save();
    store.SetInt("unsaved", 2);
    EXPECT_EQ(disk->Flushes, 2);
    // A value of another type is not converted; the caller gets the default.
    EXPECT_EQ(store.GetString("saved", "another type"), "another type");

    const MemoryStore next(disk);
    EXPECT_EQ(next.GetInt("saved"), 1);
    EXPECT_EQ(next.GetInt("unsaved", -1), -1);
}

class SqliteStoreTest : public testing::Test {
protected:
    TempFolder Folder;
    // Built from Folder, so it has to be declared after it.
    const fs::path File = Folder / "store.db";
    LogCapture Logs;
};

TEST_F(SqliteStoreTest, KeepsValuesTypesAndDeletionsAcrossRuns) {
    // Quotes, a zero byte and bytes that are not UTF-8, used as key and value alike: both must be
    // stored by length and not as part of the SQL text.
    const std::string odd = "'); DROP TABLE kv; --\0я\xFF"s;
    auto store = OpenSqliteStore(File);
    store->SetString(odd, odd);
    // Digits in a string and a whole number in a float are the values that a loosely typed column
    // could give back as another type.
    store->SetString("digits", "007");
    store->SetString("empty", "");
    store->SetInt("int", INT_MIN);
    store->SetFloat("whole float", 2);
    store->SetInt("gone", 1);
    const auto buffer = std::make_shared<const std::string>("[shared]");
    // The view covers six characters from the second on, "shared", and only those may be stored,
    // not the whole buffer.
    store->SetString("shared", SharedText{buffer, std::string_view(*buffer).substr(1, 6)});
    EXPECT_EQ(store->GetString("shared"), "shared");
    ASSERT_TRUE(store->Save());
    // This deletion and the float below come after the last Save, so they reach the file only
    // through the store's destruction.
    store->DeleteKey("gone");
    store->SetFloat("unsaved", 0.1f);
    store.reset();

    store = OpenSqliteStore(File);
    EXPECT_EQ(store->GetString(odd), odd);
    EXPECT_EQ(store->GetString("digits"), "007");
    EXPECT_EQ(store->GetString("shared"), "shared");
    EXPECT_EQ(store->GetString("empty", "absent"), "");
    EXPECT_EQ(store->GetInt("int"), INT_MIN);
    EXPECT_EQ(store->GetFloat("whole float"), 2);
    EXPECT_EQ(store->GetFloat("unsaved"), 0.1f);
    EXPECT_FALSE(store->HasKey("gone"));

    // Order counts: the key set after DeleteAll must survive it.
    store->DeleteAll();
    store->SetInt("int", 5);
    store.reset();
    store = OpenSqliteStore(File);
    EXPECT_FALSE(store->HasKey("digits"));
    EXPECT_EQ(store->GetInt("int"), 5);
    EXPECT_THAT(Logs.Lines(), testing::IsEmpty());
}

TEST_F(SqliteStoreTest, AllItsFilesArePrivateEvenIfOneWasNot) {
    ASSERT_TRUE(WriteFile(File, ""));
    fs::permissions(File, fs::perms::all);
    // Stays open during the checks, because SQLite removes the "-wal" and "-shm" files when the
    // last connection closes.
    const auto store = OpenSqliteStore(File);
    store->SetString("session", "secret");
    ASSERT_TRUE(store->Save());
    for (const char* suffix : {"", "-wal", "-shm"})
        EXPECT_EQ(fs::status(File.string() + suffix).permissions(), fs::perms(0600)) << suffix;
}

constexpr int KeysPerSave = 20;

// Each save sets all keys to its number, which is then written to `pipe`.
[[noreturn]] void SaveForever(const fs::path& file, int pipe) {
    const auto store = OpenSqliteStore(file);
    // Goes on from the number in the file, so the numbers rise from one killed process to the next
    // and an old value cannot pass for a new one.
    for (int save = store->GetInt("0") + 1;; ++save) {
        for (int key = 0; key < KeysPerSave; ++key)
            store->SetInt(std::to_string(key), save);
        // The number is sent only once Save has returned, so whatever the parent reads was already
        // saved. `_exit` leaves without running the exit handlers that the fork copied from the
        // test program.
        if (!store->Save() || ::write(pipe, &save, sizeof save) < 0)
            ::_exit(1);
    }
}

// Returns the number of the last save that the killed process had finished.
int KillWhileSaving(const fs::path& file, int savesBeforeKill) {
    int ends[2];
    const pid_t child = ::pipe(ends) == 0 ? ::fork() : -1;
    if (child < 0)
        throw std::runtime_error("no child process");
    // The child never returns into the test. The parent then closes its own copy of the writing
    // end, or its reads would wait for ever after the child's death.
    if (child == 0)
        SaveForever(file, ends[1]);
    ::close(ends[1]);

    int finished = 0;
    // Reading goes on after the kill until the pipe is empty, so `finished` is the last number
    // sent, which can be higher than `savesBeforeKill`.
    for (int heard = 1; ::read(ends[0], &finished, sizeof finished) > 0; ++heard)
        if (heard == savesBeforeKill)
            ::kill(child, SIGKILL);
    ::close(ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Makes sure that the kill ended the child and not a failed save, which would exit with 1.
    EXPECT_TRUE(WIFSIGNALED(status));
    return finished;
}

TEST_F(SqliteStoreTest, AKillDuringABurstOfSavesLosesNoneAndTearsNone) {
    // The file is kept between rounds, so each process also has to open what the kill before it
    // left behind.
    for (int savesBeforeKill = 1; savesBeforeKill <= 12; ++savesBeforeKill) {
        const int finished = KillWhileSaving(File, savesBeforeKill);
        const auto store = OpenSqliteStore(File);
        const int found = store->GetInt("0");
        // May be one more than `finished`, when the kill fell between the save and the report of
        // it.
        ASSERT_GE(found, finished);
        // Equal numbers in all 20 keys show that a save is there as a whole or not at all.
        for (int key = 1; key < KeysPerSave; ++key)
            ASSERT_EQ(store->GetInt(std::to_string(key)), found);
    }
    EXPECT_THAT(Logs.Lines(), testing::IsEmpty());
}

TEST_F(SqliteStoreTest, AFailedSaveIsReportedAndMadeUpByTheNext) {
    const auto store = OpenSqliteStore(File);
    store->SetInt("a small one", 1);
    // 1 MiB, against the limit of 64 KiB set below, so this save cannot fit.
    store->SetString("big", std::string(1 << 20, 'x'));

    rlimit usual{};
    ::getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered. The hard one stays, so the usual limit can be put back
    // without special rights.
    const rlimit tight{1 << 16, usual.rlim_max};
    // Writing past the limit raises SIGXFSZ, which by default ends the process. When it is
    // ignored, the write fails with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &tight);
    // The result is kept and checked only after the limit and the handler are restored, so that no
    // check runs under them.
    const bool saved = store->Save();
    ::setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(saved);
    EXPECT_TRUE(Logs.Contains("could not be saved"));
    // The small value would have fitted, but a save is all or nothing.
    EXPECT_FALSE(OpenSqliteStore(File)->HasKey("a small one"));
    // The changes of the failed save are still pending and go out with this one.
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(OpenSqliteStore(File)->GetString("big").size(), 1u << 20);
}

TEST_F(SqliteStoreTest, ACorruptFileIsMovedAsideAndANewOneStarted) {
    // The store is a temporary, so it is closed and its value written at the end of this
    // statement. 20000 bytes need several pages of 4096, which the cases below cut off or
    // overwrite.
    OpenSqliteStore(File)->SetString("old", std::string(20000, 'x'));
    const std::string sound = ReadFile(File).value();
    constexpr std::size_t page = 4096;
    // No database at all, one cut after two pages, and one with a good first page and rubbish
    // behind it. The names count up because the files moved aside earlier are still there.
    const std::pair<const char*, std::string> cases[] = {
        {"store.db.corrupt", "this is not a database, whatever its name says"},
        {"store.db.corrupt2", sound.substr(0, 2 * page)},
        {"store.db.corrupt3", sound.substr(0, page) + std::string(sound.size() - page, '\xAA')},
    };
    for (const auto& [aside, bytes] : cases) {
        ASSERT_TRUE(WriteFile(File, bytes));
        OpenSqliteStore(File)->SetInt("new", 1);
        // Compared inside EXPECT_TRUE, so that a failure does not print the binary content.
        EXPECT_TRUE(ReadFile(Folder / aside) == bytes) << aside;
        EXPECT_TRUE(Logs.Contains("moved aside to " + (Folder / aside).string() + " ")) << aside;
        EXPECT_EQ(OpenSqliteStore(File)->GetInt("new"), 1) << aside;
    }
}

// Reads up to four bytes, highest first: 10 00 gives 0x10 << 8 | 0 = 4096. The cast keeps a char
// above 7F from being extended with its sign.
std::uint32_t BigEndianAt(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i)
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

// Gives the first trunk page of the free list a huge count of leaves, which only taking a free page reads.
void BreakTheFreeList(const fs::path& file) {
    std::string bytes = ReadFile(file).value();
    // The SQLite header holds the page size at 16, the first trunk page of the free list at 32 and
    // the number of free pages at 36.
    const std::uint32_t pageSize = BigEndianAt(bytes, 16, 2);
    const std::uint32_t trunk = BigEndianAt(bytes, 32, 4);
    ASSERT_GT(BigEndianAt(bytes, 36, 4), 0u) << "no free pages";
    // Pages count from 1, so trunk page 5 of 4096 bytes would start at 16384. Its first four bytes
    // point to the next trunk, and the count of leaves follows them.
    bytes.replace((trunk - 1) * pageSize + 4, 4, "\x7F\xFF\xFF\xFF");
    ASSERT_TRUE(WriteFile(file, bytes));
}

TEST_F(SqliteStoreTest, AFileFoundDamagedAfterItsRowsWereReadIsMovedAsideAndTheyAreKept) {
    // A small store is checked when it opens; a large one shows the damage only when a save takes a free page.
    for (const std::size_t freed : {std::size_t{40000}, std::size_t{2} << 20}) {
        // Clears what the round before left, above all its "store.db.corrupt", whose name would
        // otherwise be taken.
        std::error_code ignored;
        for (const fs::path& file : fs::directory_iterator(Folder.Path()))
            fs::remove(file, ignored);
        {
            const auto store = OpenSqliteStore(File);
            store->SetString("kept", "value");
            store->SetString("big", std::string(freed, 'x'));
            ASSERT_TRUE(store->Save());
            // Deleting the value after it was saved is what puts its pages on the free list.
            store->DeleteKey("big");
            ASSERT_TRUE(store->Save());
        }
        // Done once the store is closed, when the log has been folded into the main file and no
        // connection is using it.
        BreakTheFreeList(File);
        const auto store = OpenSqliteStore(File);
        // Needs about ten new pages, so the save has to take some from the free list.
        store->SetString("big", std::string(40000, 'y'));
        EXPECT_TRUE(store->Save()) << freed;
        store->SetInt("later", 1);
        EXPECT_TRUE(store->Save()) << freed;

        EXPECT_TRUE(fs::exists(Folder / "store.db.corrupt")) << freed;
        // One line for both saves: the move is reported once, and the saves after it go to the new
        // file.
        EXPECT_EQ(Logs.Lines().size(), 1u) << freed;
        EXPECT_TRUE(Logs.Contains("moved aside to " + (Folder / "store.db.corrupt").string() + " ")) << freed;
        // Lets the check below show that the new file opens without complaint, and the next round
        // count from zero.
        Logs.Clear();
        const auto next = OpenSqliteStore(File);
        EXPECT_EQ(std::tuple(next->GetString("kept"), next->GetString("big").size(), next->GetInt("later")),
                  std::tuple("value", 40000u, 1))
            << freed;
        EXPECT_THAT(Logs.Lines(), testing::IsEmpty());
    }
}

// Another client's connection, which holds the locks that `sql` takes.
auto Lock(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    // Closing the connection also ends its transaction, so resetting the pointer releases the
    // lock.
    return std::unique_ptr<sqlite3, decltype(&sqlite3_close)>(db, sqlite3_close);
}

TEST_F(SqliteStoreTest, AFileLockedAtStartUpIsLeftAsItIs) {
    OpenSqliteStore(File)->SetInt("key", 1);
    // Keeps out readers too, so the store cannot even load its values.
    auto other = Lock(File, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE");
    auto store = OpenSqliteStore(File);
    EXPECT_TRUE(Logs.Contains("locked); nothing will be saved"));
    // Released before the save, so the refusal below comes from the store itself and not from the
    // lock.
    other.reset();

    // It has not read the file, so it must not write its defaults over what is there.
    store->SetInt("key", 2);
    EXPECT_FALSE(store->Save());
    store.reset();
    EXPECT_EQ(OpenSqliteStore(File)->GetInt("key"), 1);
    EXPECT_FALSE(fs::exists(Folder / "store.db.corrupt"));
}

TEST_F(SqliteStoreTest, ASaveThatMeetsAnotherClientsIsMadeUpByTheNextAndUndoesNothing) {
    const auto store = OpenSqliteStore(File);
    // Takes the write lock only: the store keeps its connection, but its save finds the database
    // locked.
    auto other = Lock(File, "BEGIN IMMEDIATE; INSERT INTO kv VALUES('theirs', 1)");
    store->SetInt("ours", 2);
    EXPECT_FALSE(store->Save());
    EXPECT_TRUE(Logs.Contains("could not be saved: database is locked"));

    // The other client's row is now in the file. The save must add its own change and not replace
    // the table with what the store read at the start.
    ASSERT_EQ(sqlite3_exec(other.get(), "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_TRUE(store->Save());
    const auto next = OpenSqliteStore(File);
    EXPECT_EQ(std::pair(next->GetInt("theirs"), next->GetInt("ours")), std::pair(1, 2));
}

TEST_F(SqliteStoreTest, WithNoPlaceForTheFileItWorksInMemory) {
    // With a plain file where the folder should be, the path cannot be created.
    ASSERT_TRUE(WriteFile(Folder / "not a folder", ""));
    const auto store = OpenSqliteStore(Folder / "not a folder/store.db");
    store->SetInt("key", 1);
    EXPECT_FALSE(store->Save());
    EXPECT_EQ(store->GetInt("key"), 1);
    EXPECT_TRUE(Logs.Contains("nothing will be saved"));
}

} // namespace
} // namespace qv::test
