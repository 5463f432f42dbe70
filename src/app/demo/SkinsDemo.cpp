/*
 * Puts the skins popup over a full main menu, with a local catalogue and a user who owns some of
 * it. Every scene keeps one order: store the session, prepare the products and preferences, build
 * the menu, install the skins popup, then add a shot that opens a page. The data comes before the
 * build so that views which read it as they start find it there. The preview scene adds a second,
 * later shot on top of the first.
 */
#include "app/demo/SkinsDemo.h"

#include "app/demo/MenuDemo.h"
#include "core/managers/Managers.h"
#include "core/popups/PopupController.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/selection/tabs/TabSwitcher.h"
#include "menu/scene/MainMenuScene.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "store/ProductListManager.h"
#include "store/skins/AvatarFramesBigPreview.h"
#include "store/skins/SkinsBuilders.h"

#include <string>

namespace qv {

using namespace platform;

namespace {

// Common start of the paths looked up below; it must follow the object names that the installed
// popup uses.
constexpr const char* Card = "Canvas/Popups/Skins Store/Content/Card";

// The skins of the local back end's demo, as its catalogue lists them.
constexpr const char* DemoSkins = R"({"skins": [
  {"id": "10", "codename": "table_standard", "type": 0, "default": true},
  {"id": "12", "codename": "table_teal", "type": 0, "priority": 1, "price_chips": 400},
  {"id": "20", "codename": "deck_standard", "type": 1, "default": true, "linked_group": 1,
   "linked_skin": "card_back_standard"},
  {"id": "21", "codename": "deck_classic", "type": 1, "priority": 1, "price_chips": 300, "linked_group": 2,
   "linked_skin": "card_back_classic"},
  {"id": "30", "codename": "card_back_standard", "type": 2, "default": true, "linked_group": 1},
  {"id": "31", "codename": "card_back_red", "type": 2, "priority": 1, "price_chips": 200, "linked_group": 1},
  {"id": "32", "codename": "card_back_classic", "type": 2, "priority": 2, "price_chips": 300, "price_gems": 5,
   "linked_group": 2},
  {"id": "33", "codename": "card_back_forest", "type": 2, "priority": 3, "price_chips": 150, "linked_group": 1},
  {"id": "40", "codename": "frame_gold", "type": 3, "price_gems": 20, "series_max": 5, "series_sold": 5},
  {"id": "41", "codename": "frame_silver", "type": 3, "priority": 1, "price_gems": 10, "series_max": 5,
   "series_sold": 2},
  {"id": "42", "codename": "frame_wood", "type": 3, "priority": 2, "price_chips": 500},
  {"id": "43", "codename": "frame_bronze", "type": 3, "group": 1, "price_chips": 250, "series_max": 5,
   "series_sold": 3}
]})";

// The user's skins, rating and card back refer to entries of DemoSkins, by id or by codename, so a
// change there has to be carried through here.
void Prepare() {
    Managers& managers = *Managers::Instance();
    managers.Products()->SetCatalogue(ServerProductList(DemoSkins));
    UserPreferenceManager& preferences = *managers.Preferences();
    // The user owns the forest card back, "33", and the bronze frame, "43", as number 3 of its
    // series. That fits the catalogue, where 3 of 5 bronze frames are sold.
    preferences.SetUserSkins(UserSkinsDTO(R"({"data": [{"skin_id": "33"}, {"skin_id": "43", "series_num": 3}]})"));
    // The worn frame "43" is one of the owned ones. With 2500 chips and 35 gems every single price
    // in DemoSkins is covered: the highest are 500 chips and 20 gems.
    preferences.SetUserRating(
        UserRating(R"({"id":"1","username":"Ann","chips":2500,"gems":35,"league":3,"avatar_frame_id":"43"})"));
    // Takes the codename, not the id: this is skin "33", which the user owns.
    preferences.SetCurrentCardBack("card_back_forest");
}

// Shows the popup and then calls the click handler of the tab's head, as a press on it would. For
// "Decks" the object looked for is "Tabs/Decks Tab" under the card; if it is not found, the popup
// stays on the page it opened with.
void OpenPage(const std::string& tab) {
    if (!PopupController::Instance)
        return;
    PopupController::Instance->ShowPopup(PopupType::SkinsStore);
    if (GameObject* head = GameObject::FindInScene(std::string(Card) + "/Tabs/" + tab + " Tab"))
        head->GetComponent<TabSwitcher>()->OnClickShow();
}

void Register(const std::string& scene, std::function<void()> action, float delay = 0) {
    // The action is moved into the closure once and copied out of it on every load, so the scene
    // can be opened more than once.
    Service<SceneManager>().Register(scene, [action = std::move(action), delay] {
        MenuDemo::StoreSession();
        Prepare();
        MainMenuScene::Build();
        SkinsBuilders::InstallInMenu();
        auto& shot = GameObject::Create("Shot").AddComponent<MenuShot>();
        shot.Action = action;
        shot.Delay = delay;
    });
}

} // namespace

void SkinsDemo::Register() {
    const std::pair<const char*, const char*> pages[] = {{"skins tables demo", "Tables"},
                                                         {"skins decks demo", "Decks"},
                                                         {"skins card backs demo", "Card Backs"},
                                                         {"skins frames demo", "Frames"}};
    // The qualified name is needed: inside this method a plain Register would find the member,
    // which takes no arguments. Each closure copies `tab`, a pointer to a string literal, so it
    // stays valid after the array is gone.
    for (const auto& [scene, tab] : pages)
        qv::Register(scene, [tab] { OpenPage(tab); });
    // Over the open frames page, from the first cell.
    Service<SceneManager>().Register("frame preview demo", [] {
        MenuDemo::StoreSession();
        Prepare();
        MainMenuScene::Build();
        SkinsBuilders::InstallInMenu();
        GameObject::Create("Shot").AddComponent<MenuShot>().Action = [] { OpenPage("Frames"); };
        // Two shots are needed here, the page first and the preview after it, so the helper above,
        // which adds a single one, is not used.
        auto& preview = GameObject::Create("Preview Shot").AddComponent<MenuShot>();
        // Longer than the delay of the first shot, so the frames page is open before the preview
        // is asked for.
        preview.Delay = 0.2f;
        preview.Action = [] {
            GameObject* root = GameObject::FindInScene(std::string(Card) + "/Frame Preview");
            GameObject* pages = GameObject::FindInScene(std::string(Card) + "/Pages");
            // Show also takes the rectangle of the pages, so both objects must be present. The
            // silver frame is a limited one, 2 of 5 sold, that the user does not own.
            if (root && pages)
                root->GetComponent<AvatarFramesBigPreview>()->Show("frame_silver", *pages->GetRectTransform());
        };
    });
}

} // namespace qv
