/*
 * Times single frames of the skins popup while its card-back list scrolls. A generated catalogue
 * and a list of owned skins go to the product and preference managers before the popup is built,
 * so the data is in place when it is shown. The page is then switched by hand and given ten
 * untimed frames. After that an iteration is one scroll move and one engine step.
 */
#include "app/Content.h"
#include "core/managers/Managers.h"
#include "core/popups/PopupController.h"
#include "core/preferences/UserPreferenceManager.h"
#include "platform/Engine.h"
#include "platform/data/DataFolder.h"
#include "platform/data/Json.h"
#include "platform/data/MemoryStore.h"
#include "platform/data/TempFolder.h"
#include "platform/fonts/TypefaceMetrics.h"
#include "platform/ui/Builders.h"
#include "store/ProductListManager.h"
#include "store/skins/SkinsBuilders.h"

#include <benchmark/benchmark.h>

namespace qv {
namespace {

using namespace platform;

// 60 card backs in three deck groups, every fourth owned, and the standard deck.
std::pair<std::string, std::string> CatalogueAndOwned() {
    Json catalogue, owned = Json::array();
    catalogue["skins"].push_back({{"id", "1"},
                                  {"codename", "deck_standard"},
                                  {"type", 1},
                                  {"default", true},
                                  {"linked_group", 0},
                                  {"linked_skin", "card_back_0"}});
    for (int i = 0; i < 60; ++i) {
        // Ids run from 100 to 159, clear of the standard deck's "1".
        const std::string id = std::to_string(100 + i);
        // 7 and 60 share no factor, so the priorities are 0 to 59 without a repeat, in another
        // order than the ids: i = 8 gives 56, i = 9 gives 63 % 60 = 3.
        catalogue["skins"].push_back({{"id", id},
                                      {"codename", "card_back_" + std::to_string(i)},
                                      {"type", 2},
                                      {"priority", (i * 7) % 60},
                                      {"linked_group", i % 3},
                                      {"price_chips", 100 + i},
                                      {"name_en", "Back " + std::to_string(i)}});
        if (i % 4 == 0)
            owned.push_back({{"skin_id", id}});
    }
    return {WriteJson(catalogue), WriteJson(Json{{"data", owned}})};
}

// One frame of the card-back page while its grid scrolls: the rows that come into sight are filled.
void ScrolledCardBackGrid(benchmark::State& state) {
    // Declared before the engine and so destroyed after it: the path given to `DataFolder` stays
    // valid as long as the engine lives.
    TempFolder folder;
    Engine engine;
    engine.Install<KeyValueStore>(std::make_unique<MemoryStore>());
    engine.Install<DataFolder>(std::make_unique<DataFolder>(folder.Path()));
    TypefaceMetrics::Install();
    RegisterContent();
    const auto [catalogue, owned] = CatalogueAndOwned();
    Managers::Instance()->Products()->SetCatalogue(ServerProductList(catalogue));
    Managers::Instance()->Preferences()->SetUserSkins(UserSkinsDTO(owned));

    ui::AddCamera();
    Canvas& canvas = ui::AddCanvas("Canvas");
    auto& controller = ui::Add<PopupController>(canvas, "Popups");
    SkinsBuilders::AddSkinsPopup(controller);
    engine.Step(1.0 / 60);
    controller.ShowPopup(PopupType::SkinsStore);
    GameObject& pages = *canvas.GetGameObject().Find("Popups/Skins Store/Content/Card/Pages");
    pages.Find("Tables")->SetActive(false);
    pages.Find("Card Backs")->SetActive(true);
    for (int i = 0; i < 10; ++i)
        engine.Step(1.0 / 60);
    auto& list = *pages.Find("Card Backs/Scroller")->GetComponent<VirtualList>();
    float position = 0;
    for (auto _ : state) {
        // The position climbs 0, 130, ... 5980, 6110 and then returns to 0, so the pattern repeats
        // every 48 frames and one frame in each round is a long jump back.
        position = position > 6000 ? 0 : position + 130; // Half a row a frame.
        list.SetScrollPosition(position);
        engine.Step(1.0 / 60);
    }
    state.counters["rows"] = list.NumberOfCells();
}

BENCHMARK(ScrolledCardBackGrid)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qv
