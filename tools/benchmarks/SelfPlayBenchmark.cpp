#include "engine/bots/Stupid2Strategy.h"
#include "selfplay/HeadlessClient.h"
#include "selfplay/SelfPlay.h"

#include <benchmark/benchmark.h>

namespace qv::selfplay {
namespace {

// Whole games over successive seeds, each deal saved to the in-memory store.
void WholeGames(benchmark::State& state) {
    const HeadlessClient client;
    const Stupid2Strategy strategy;
    Observer nobody;
    std::uint64_t seed = 0;
    double deals = 0;
    for (auto _ : state) {
        SelfPlay game(seed++, strategy, nobody);
        while (game.PlayDeal()) {
        }
        deals += game.State().GamePhase + 1;
    }
    state.counters["games"] = {static_cast<double>(seed), benchmark::Counter::kIsRate};
    state.counters["deals_per_game"] = {deals, benchmark::Counter::kAvgIterations};
}

BENCHMARK(WholeGames)->Unit(benchmark::kMicrosecond)->MinTime(2);

} // namespace
} // namespace qv::selfplay
