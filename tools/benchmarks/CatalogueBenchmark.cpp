/*
 * Measures the reading of a made-up product catalogue, once as a bare JSON parse and once as a
 * complete ServerProductList. Both work on the same text, made before the timed loop, so the first
 * is the yardstick for the second.
 */
#include "core/records/catalogue/ServerProductList.h"
#include "platform/data/Json.h"

#include <benchmark/benchmark.h>

namespace qv {
namespace {

using namespace platform;

// A catalogue of `items` items spread over its lists as the back end's is, every item with the keys it carries.
std::string MakeCatalogue(int items) {
    Json catalogue;
    const char* lists[] = {"skins", "virtual_gifts", "chat", "boosters", "currency_packs", "cups"};
    for (int i = 0; i < items; ++i) {
        const std::string id = std::to_string(i);
        // The priorities are scrambled but distinct: for 500 items they begin 0, 419, 338, as 7919
        // is prime and shares no factor with 500.
        Json item = {{"id", id},
                     {"codename", "item_" + id},
                     {"name_ru", "Предмет " + id},
                     {"name_en", "Item " + id},
                     {"name_ka", "ნივთი " + id},
                     {"description_en", "A description of item " + id},
                     {"priority", (i * 7919) % items},
                     {"type", i % 2},
                     {"price_chips", 100 + i},
                     {"price_gems", i % 3},
                     {"hidden", i % 17 == 0},
                     {"dlc_pack_id", "3"},
                     {"tags", Json::array({"tag_" + std::to_string(i % 5)})}};
        // The lists take turns, so of 500 items the first two get 84 and the other four 83. The
        // first push_back turns the null of a new key into an array.
        catalogue[lists[i % std::size(lists)]].push_back(std::move(item));
    }
    // One product for every five items, with the codenames of the first fifth: 500 items give
    // item_0 to item_99.
    for (int i = 0; i < items / 5; ++i)
        catalogue["products"].push_back(
            {{"id", std::to_string(i)}, {"codename", "item_" + std::to_string(i)}, {"category", "skin"}});
    return WriteJson(catalogue);
}

void RawParse(benchmark::State& state) {
    const std::string text = MakeCatalogue(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseJson(text));
    state.counters["KiB"] = static_cast<double>(text.size()) / 1024;
}

void BuildCatalogue(benchmark::State& state) {
    const std::string text = MakeCatalogue(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ServerProductList(text));
}

BENCHMARK(RawParse)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BuildCatalogue)->Arg(500)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qv
