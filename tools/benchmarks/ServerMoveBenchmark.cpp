#include "platform/base/Random.h"
#include "platform/data/Json.h"
#include "server/GameTable.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace qv::server {
namespace {

using platform::Json;

// One move as the back end handles it, without a socket: the frame parsed, the move checked and applied, and a
// command written for each of the three seats.
void ServerMove(benchmark::State& run) {
    platform::Random::Seed(5);
    std::size_t written = 0;
    const auto deliver = [&written](int, const GameCommand& command) { written += command.ToJSONText().size(); };
    double now = 0;
    std::unique_ptr<GameTable> table;
    const auto open = [&] {
        table = std::make_unique<GameTable>(
            "g", std::vector<GameTable::Seat>{{"1", "A", false}, {"2", "B", false}, {"3", "C", false}}, GameRules{},
            deliver, now);
    };
    open();
    std::int64_t moves = 0;
    for (auto _ : run) {
        // Time passes until a play is awaited; that part is not timed.
        run.PauseTiming();
        // A game that ends on the way is followed by a new one, until a play is awaited.
        while (table->IsFinished() || table->State().GameState != GameState::Play) {
            if (table->IsFinished()) {
                open();
                continue;
            }
            now += 0.05;
            table->Tick(now);
            if (table->State().GameState == GameState::Bidding)
                table->Bid(table->State().WaitFor, table->State().BidsAvailable.front());
            else if (table->State().GameState == GameState::TakeWidow)
                table->TakeWidow(table->State().WaitFor);
            else if (table->State().GameState == GameState::FinalBid)
                table->FinalBid(table->State().WaitFor, table->State().BidsAvailable.front());
            else if (table->State().GameState == GameState::Discard) {
                const int seat = table->State().WaitFor;
                std::vector<std::string> hand;
                for (const CardValue& card : table->State().Cards)
                    if (card.Status() == seat)
                        hand.emplace_back(card.Id());
                table->Discard(seat, hand[0], seat % 3 + 1, hand[1], (seat + 1) % 3 + 1);
            }
        }
        const std::string frame = R"({"topic":"gameplay:g","event":"gameplay:play","ref":"1","payload":{"card_id":")" +
                                  std::string(table->State().ValidPlayCards.front().Id()) + R"("}})";
        run.ResumeTiming();
        const auto parsed = platform::ParseJson(frame);
        const std::string card = (*parsed)["payload"]["card_id"].get<std::string>();
        if (table->State().GameState == GameState::Play && table->Play(table->State().WaitFor, card))
            ++moves;
    }
    benchmark::DoNotOptimize(written);
    run.SetItemsProcessed(moves);
}
BENCHMARK(ServerMove);

} // namespace
} // namespace qv::server
