/*
 * Times how long a profile block takes to show one large user record. `CatalogueAndRecord` writes
 * a product catalogue and a record that refers to it by id, both as JSON text; `SetRating`
 * installs the engine's services, hands over the catalogue, parses the record and builds the block
 * with its view on a canvas. All of this happens once, before the loop, which does nothing but
 * give the block the same record again.
 */
#include "app/Content.h"
#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "platform/Engine.h"
#include "platform/data/DataFolder.h"
#include "platform/data/Json.h"
#include "platform/data/MemoryStore.h"
#include "platform/data/TempFolder.h"
#include "platform/fonts/TypefaceMetrics.h"
#include "platform/ui/Builders.h"
#include "social/scene/ProfileBuilders.h"
#include "store/ProductListManager.h"

#include <benchmark/benchmark.h>

namespace qv {
namespace {

using namespace platform;

// A catalogue and a full record: 20 achievements (some in families, some with progress), 10 cups, 10 gifts and
// 3 boosters, all held by the record.
std::pair<std::string, std::string> CatalogueAndRecord() {
    Json catalogue;
    Json record = {{"id", "7"},          {"username", "Benchmark"}, {"rating", 1180},
                   {"rating_diff", -12}, {"league", 3},             {"division", 1},
                   {"place_1", 12},      {"place_2", 8},            {"place_3", 5},
                   {"place_4", 3},       {"selected_cup_id", "0"},  {"division_details", {{"min", 1100}, {"max", 1199}}}};
    for (int i = 0; i < 20; ++i) {
        const std::string id = std::to_string(i + 1);
        // As 7 and 20 share no factor, the priorities are 0 to 19 without repeats but out of
        // order: 0, 7, 14, 1 and so on. The first eight go to group 0, the other twelve to groups
        // 1 to 4, three in each.
        catalogue["achievements"].push_back({{"id", id},
                                             {"codename", "achievement_" + id},
                                             {"priority", (i * 7) % 20},
                                             {"group", i < 8 ? 0 : 1 + i % 4},
                                             {"has_progress", i % 3 == 0}});
        // Even `i` only, so ten entries, of size 1 or 3; the counters below cover all twenty, with
        // progress from 0 to 95.
        if (i % 2 == 0)
            record["user_achievements"].push_back({{"achievement_id", id}, {"size", 1 + i % 4}});
        record["achievement_counters"].push_back({{"achievement_id", id}, {"progress", i * 5}});
    }
    for (int i = 0; i < 10; ++i) {
        const std::string id = std::to_string(50 + i);
        catalogue["cups"].push_back({{"id", id}, {"codename", "cup_" + id}, {"name_en", "Cup " + id}});
        // The text before the month already ends in 0, so `i % 9` holds the number to one digit, 1
        // to 9: the tenth cup is back at 01.
        record["user_cups"].push_back({{"cup_id", id}, {"obtained_at", "2026-0" + std::to_string(1 + i % 9) + "-03T10:00:00"}});
        catalogue["virtual_gifts"].push_back(
            {{"id", std::to_string(60 + i)}, {"codename", "gift_" + id}, {"dlc_pack_id", "3"}, {"price_chips", 20}});
        record["user_gifts"].push_back({{"id", "g" + id}, {"gift_id", std::to_string(60 + i)}, {"sender_id", "2"},
                                        {"count", 1 + i}, {"inserted_at", "2026-12-20T10:00:00"},
                                        {"expires_on", "2026-12-23T10:00:00"}});
    }
    for (int i = 0; i < 3; ++i) {
        catalogue["boosters"].push_back({{"id", std::to_string(i + 1)}, {"codename", "booster_" + std::to_string(i)}});
        record["user_boosters"].push_back({{"id", "b" + std::to_string(i)},
                                           {"booster_id", std::to_string(i + 1)},
                                           {"size", 1},
                                           {"active", i + 1}});
    }
    record["chat_settings"] = {{"is_game_phrases_allowed", true},
                               {"is_game_smiles_allowed", true},
                               {"is_virtual_gifts_allowed", true}};
    return {WriteJson(catalogue), WriteJson(record)};
}

// `SetRating` of the menu's own-profile block: the content view draws the whole record.
void SetRating(benchmark::State& state) {
    // Declared before the engine and so destroyed after it: the folder outlives the `DataFolder`
    // installed on its path.
    TempFolder folder;
    Engine engine;
    engine.Install<KeyValueStore>(std::make_unique<MemoryStore>());
    engine.Install<DataFolder>(std::make_unique<DataFolder>(folder.Path()));
    TypefaceMetrics::Install();
    RegisterContent();
    const auto [catalogue, recordText] = CatalogueAndRecord();
    Managers::Instance()->Products()->SetCatalogue(ServerProductList(catalogue));
    const UserRating record(recordText);
    Managers::Instance()->Preferences()->SetUserRating(record);

    ui::AddCamera();
    Canvas& canvas = ui::AddCanvas("Canvas");
    GameObject& root = ui::AddBox(canvas, "Block");
    auto& block = root.AddComponent<UserProfileMenu>();
    block.UserProfileView = ProfileBuilders::BuildProfileView(root, root, nullptr);
    // One frame runs here, so that its work on the new objects is not timed with the first
    // iteration.
    engine.Step(1.0 / 60);
    // No frame is stepped in the loop, so work left for a later frame is not in the result.
    for (auto _ : state)
        block.SetRating(record, false);
    state.counters["achievements"] = static_cast<double>(record.UserAchievementCounters.size());
}

BENCHMARK(SetRating)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qv
