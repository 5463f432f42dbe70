/*
 * Shows the store, its video cell, the reward popup and the boosters popups with a fixed
 * catalogue. Every scene goes through Popups first, which sets the catalogue and adds both screens
 * to the menu, and only then opens its popup. State that would come from a back end is drawn by a
 * second, delayed shot, so that the popup's own failing requests are over and cannot draw on top
 * of it.
 */
#include "app/demo/StoreScreenDemo.h"

#include "app/demo/MenuDemo.h"
#include "core/managers/Managers.h"
#include "core/popups/PopupController.h"
#include "core/popups/PopupStoreArgs.h"
#include "core/text/ParseHelper.h"
#include "platform/Engine.h"
#include "platform/data/Json.h"
#include "platform/scene/GameObject.h"
#include "store/ProductListManager.h"
#include "store/boosters/BoostersControl.h"
#include "store/boosters/BoostersScreen.h"
#include "store/view/PopupAdsRewardObtainedArgs.h"
#include "store/view/RewardAdsItem.h"
#include "store/view/StoreScreen.h"

namespace qv {

using namespace platform;

namespace {

// Once the requests of the popups' first frames have failed, as they do without a back end.
constexpr float Settled = 0.6f;

// Of the two boosters one is counted, with a size of 5, and the other timed, with a duration of
// 72. Their ids "1" and "2" are what the user's copies in the boosters scene refer to; the packs
// use the same ids in a list of their own.
void Catalogue() {
    Managers::Instance()->Products()->SetCatalogue(ServerProductList(R"({
      "currency_packs": [{"id": "1", "codename": "chips_small", "chips": 1000, "priority": 0},
                         {"id": "2", "codename": "chips_large", "chips": 5000, "coins": 100, "priority": 1},
                         {"id": "3", "codename": "gems_small", "gems": 50, "priority": 2}],
      "boosters": [{"id": "1", "codename": "booster_counted", "size": 5, "rating_bonus": 20, "priority": 3},
                   {"id": "2", "codename": "booster_timed", "duration": 72, "rating_bonus": 10, "priority": 1}]})"));
}

void Popups() {
    // The catalogue goes in before the screens are added, so they find their products from the
    // start.
    Catalogue();
    StoreScreen::AddToMenu();
    BoostersScreen::AddToMenu();
}

// Adds a shot of its own beside the one that runs the scene's action; the wait is counted from
// here, after the popup has been asked for.
void Later(std::function<void()> action) {
    auto& shot = GameObject::Create("Later").AddComponent<MenuShot>();
    shot.Delay = Settled;
    shot.Action = std::move(action);
}

// The scenes below use 1 for chips, 2 for skins and 3 for gems.
void ShowStore(int tab) {
    Popups();
    PopupController::Instance->ShowPopup(PopupType::Shop, std::make_shared<PopupStoreArgs>(tab));
}

// The video cell as the back end's state draws it.
void DrawCell(int counter, std::chrono::hours ago) {
    // The cell lies on the first pane, so this belongs with a store opened on tab 1. If the path
    // or the component is missing, nothing is drawn.
    GameObject* cell = GameObject::FindInScene("Canvas/Popups/Shop/Content/Background/Pane1/Row/Cells/Video");
    RewardAdsItem* item = cell ? cell->GetComponent<RewardAdsItem>() : nullptr;
    if (!item)
        return;
    // A request that failed may have left the cell disabled or loading, so all three containers
    // are set before the reward is drawn.
    item->Container->SetActive(true);
    item->ContainerDisabled->SetActive(false);
    item->ContainerLoading->SetActive(false);
    // Counted back from the current time, so the cell looks the same whenever the scene is opened.
    // An `ago` of one hour at 15:00 UTC gives 14:00.
    const std::string last = ParseHelper::EncodeDateTime(Service<Clock>().UtcNow() - ago);
    // The record reads text, so the values are written out as JSON inside "data", the shape of an
    // answer.
    item->SetReward(AdsRewardDTO(WriteJson(Json{{"data",
                                                 {{"ads_reward_value_chips", 35},
                                                  {"ads_reward_recharge", 4},
                                                  {"ads_reward_last", last},
                                                  {"ads_reward_counter", counter}}}})));
}

// Each step may give null: no controller, no such popup, or a popup without a container. The
// caller then leaves the popup as it is.
BoostersControl* Boosters() {
    Popup* popup = PopupController::Instance ? PopupController::Instance->GetPopup(PopupType::Boosters) : nullptr;
    return popup && popup->Container ? popup->Container->GetComponent<BoostersControl>() : nullptr;
}

} // namespace

void StoreScreenDemo::Register() {
    MenuDemo::RegisterShot("store chips demo", [] {
        ShowStore(1);
        Later([] { DrawCell(3, std::chrono::hours(1)); });
    });
    MenuDemo::RegisterShot("store ad countdown demo", [] {
        ShowStore(1);
        // The last video lies one hour back, as in the chips scene; what differs is the counter, 0
        // instead of 3.
        Later([] { DrawCell(0, std::chrono::hours(1)); });
    });
    MenuDemo::RegisterShot("store skins pane demo", [] { ShowStore(2); });
    MenuDemo::RegisterShot("store gems demo", [] { ShowStore(3); });
    MenuDemo::RegisterShot("ads reward obtained demo", [] {
        Popups();
        PopupController::Instance->ShowPopup(PopupType::AdsRewardObtained,
                                             std::make_shared<PopupAdsRewardObtainedArgs>(35));
    });
    MenuDemo::RegisterShot("boosters demo", [] {
        Popups();
        PopupController::Instance->ShowPopup(PopupType::Boosters);
        Later([] {
            BoostersControl* control = Boosters();
            if (!control)
                return;
            // 2 * 24 + 5 is 53 hours from now, so two days and five hours remain however late the
            // scene is opened.
            const std::string ends =
                ParseHelper::EncodeDateTime(Service<Clock>().UtcNow() + std::chrono::hours(2 * 24 + 5));
            // Two copies are of the counted booster "1", one with a size of 5 and one with 0. The
            // third is of the timed booster "2" and has an end date in place of a size.
            const UserBoostersDTO copies(WriteJson(
                Json{{"data", Json::array({{{"id", "b1"}, {"booster_id", "1"}, {"size", 5}, {"active", 2}},
                                           {{"id", "b2"}, {"booster_id", "1"}, {"size", 0}, {"active", 0}},
                                           {{"id", "b3"}, {"booster_id", "2"}, {"active", 0}, {"end_date", ends}}})}}));
            // The list and the tabs are updated separately, so both get the same record and agree
            // with each other.
            control->UpdateListState(copies);
            control->UpdateTabsState(copies);
        });
    });
    MenuDemo::RegisterShot("boosters block demo", [] {
        Popups();
        PopupController::Instance->ShowPopup(PopupType::BoostersBlock);
    });
}

} // namespace qv
