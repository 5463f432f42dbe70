#include "platform/data/SqliteStore.h"
#include "platform/data/TempFolder.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace qv {
namespace {

using namespace platform;

// A store of `keys` values of about a hundred bytes each, as the client keeps them.
std::filesystem::path MakeStore(const TempFolder& folder, int keys) {
    const auto file = folder / "store.db";
    const auto store = OpenSqliteStore(file);
    for (int key = 0; key < keys; ++key)
        store->SetString("Progress/Key" + std::to_string(key), std::string(100, 'a' + key % 26));
    store->Save();
    return file;
}

// Opening reads every row and, for a store of up to a few megabytes, checks the file.
void OpenStore(benchmark::State& state) {
    const TempFolder folder;
    const auto file = MakeStore(folder, static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(OpenSqliteStore(file));
    state.counters["KiB"] = static_cast<double>(std::filesystem::file_size(file)) / 1024;
}

// The check alone, on an open connection.
void QuickCheck(benchmark::State& state) {
    const TempFolder folder;
    const auto file = MakeStore(folder, static_cast<int>(state.range(0)));
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    for (auto _ : state)
        sqlite3_exec(db, "PRAGMA quick_check(1)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

BENCHMARK(OpenStore)->Arg(100)->Arg(1000)->Arg(7000)->Unit(benchmark::kMicrosecond);
BENCHMARK(QuickCheck)->Arg(100)->Arg(1000)->Arg(7000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qv
