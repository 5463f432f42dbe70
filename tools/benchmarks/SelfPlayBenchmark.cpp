#include "engine/bots/Stupid2Strategy.h"
#include "engine/offline/SinglePlayerGame.h"
#include "selfplay/HeadlessClient.h"
#include "selfplay/SelfPlay.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <string>

namespace qv::selfplay {
namespace {

// Deals by their index in the game: 0-9, 10-99, 100-299, 300-699 and 700 on.
constexpr std::array<int, 5> BucketStarts = {0, 10, 100, 300, 700};
constexpr std::array<const char*, 5> BucketNames = {"us_deal_0", "us_deal_10", "us_deal_100", "us_deal_300",
                                                    "us_deal_700"};

int BucketOf(int deal) {
    int bucket = 0;
    while (bucket + 1 < std::ssize(BucketStarts) && deal >= BucketStarts[bucket + 1])
        ++bucket;
    return bucket;
}

// Whole games over successive seeds, each deal saved to the in-memory store, with the mean time of a deal (its
// bots, its rules and its save) by its index in the game.
void WholeGames(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const HeadlessClient client;
    const Stupid2Strategy strategy;
    Observer nobody;
    std::uint64_t seed = 0;
    double deals = 0;
    std::array<double, BucketStarts.size()> seconds{}, counts{};
    for (auto _ : state) {
        SelfPlay game(seed++, strategy, nobody);
        for (bool more = true; more;) {
            const int deal = game.State().GamePhase + 1;
            const auto start = Clock::now();
            more = game.PlayDeal();
            seconds[BucketOf(deal)] += std::chrono::duration<double>(Clock::now() - start).count();
            ++counts[BucketOf(deal)];
        }
        deals += game.State().GamePhase + 1;
    }
    state.counters["games"] = {static_cast<double>(seed), benchmark::Counter::kIsRate};
    state.counters["deals"] = {deals, benchmark::Counter::kIsRate};
    state.counters["deals_per_game"] = {deals, benchmark::Counter::kAvgIterations};
    for (std::size_t bucket = 0; bucket < BucketStarts.size(); ++bucket)
        if (counts[bucket] > 0)
            state.counters[BucketNames[bucket]] = 1e6 * seconds[bucket] / counts[bucket];
}

// The long game of seed 1387 (972 deals), again and again: whether a deal late in a game costs what an early one does.
void LongGame(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr std::uint64_t seed = 1387;
    const HeadlessClient client;
    const Stupid2Strategy strategy;
    Observer nobody;
    double early = 0, late = 0, earlyDeals = 0, lateDeals = 0;
    for (auto _ : state) {
        SelfPlay game(seed, strategy, nobody);
        for (bool more = true; more;) {
            const int deal = game.State().GamePhase + 1;
            const auto start = Clock::now();
            more = game.PlayDeal();
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            if (deal < 100) {
                early += seconds;
                ++earlyDeals;
            } else if (deal >= 900) {
                late += seconds;
                ++lateDeals;
            }
        }
    }
    state.counters["us_deal_0_99"] = 1e6 * early / earlyDeals;
    state.counters["us_deal_900_on"] = 1e6 * late / lateDeals;
    state.counters["late_to_early"] = (late / lateDeals) / (early / earlyDeals);
}

// The first seed whose game has at least `deals` deals.
std::uint64_t SeedOfGameWith(int deals, const BotStrategy& strategy) {
    static std::uint64_t seed = 0;
    Observer nobody;
    for (;; ++seed) {
        SelfPlay game(seed, strategy, nobody);
        while (game.PlayDeal())
            if (game.State().GamePhase >= deals)
                return seed;
    }
}

// The save of the state after deal N has been scored, its lines already written by the saves before.
void SaveAtDeal(benchmark::State& state) {
    const HeadlessClient client;
    const Stupid2Strategy strategy;
    const int deal = static_cast<int>(state.range(0));
    Observer nobody;
    SelfPlay game(SeedOfGameWith(deal + 1, strategy), strategy, nobody);
    while (game.State().GamePhase < deal)
        game.PlayDeal();
    SinglePlayerGame saver;
    saver.State = game.State().DeepCopy();
    for (auto _ : state)
        saver.SaveGame();
    state.counters["lines"] = static_cast<double>(saver.State.ScoreList.List().size());
}

BENCHMARK(WholeGames)->Unit(benchmark::kMicrosecond)->MinTime(2);
BENCHMARK(LongGame)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(SaveAtDeal)->Arg(5)->Arg(700)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qv::selfplay
