/*
 * Registers named development scenes that each build the main menu for a stored user and then
 * bring it to one state. A scene's builder stores the session, builds the menu and adds an object
 * whose MenuShot carries the scene's action, so the action runs later, from Start by way of
 * Invoke. The actions reach the menu through the scene's Canvas object, and the popups and the
 * automatic room through their shared instances. The data they show is written here as JSON and
 * parsed into the same records that the views take. Views are opened before they are filled, and a
 * step that must wait for other components gets a MenuShot of its own.
 */
#include "app/demo/MenuDemo.h"

#include "app/Content.h"

#include "backend/records/TopsDTO.h"
#include "backend/socket/AutoRoomChannel.h"
#include "core/managers/Managers.h"
#include "core/popups/PopupController.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/records/QSession.h"
#include "core/records/profile/UserRating.h"
#include "menu/halloffame/HallOfFameScreen.h"
#include "menu/loading/LoadingScreenFlyingText.h"
#include "menu/loading/LoadingScreenLogic.h"
#include "menu/navigation/MenuAnimator.h"
#include "menu/scene/MainMenuScene.h"
#include "menu/selectgame/SelectGameAnimations.h"
#include "menu/settings/SetProfileSettings.h"
#include "menu/tops/Top20Popup.h"
#include "menu/waiting/AutoRoomPrepare.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MethodTable.h"
#include "platform/scene/SceneManager.h"
#include "platform/text/Culture.h"
#include "platform/time/Clock.h"
#include "platform/ui/CanvasGroup.h"
#include "store/ProductListManager.h"
#include "table/menu/GameChatSetSettings.h"

#include <functional>
#include <string>

namespace qv {

using namespace platform;

void MenuShot::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    // Start refers to this method by the string "Act", so the two spellings must stay the same.
    methods.Add("Act", &MenuShot::Act);
}

void MenuShot::Start() {
    // Delay is read here and not in AddComponent, which lets callers set Delay and Action on the
    // component after adding it.
    Invoke("Act", Delay);
}

void MenuShot::Act() {
    // An empty action is allowed: "menu home demo" registers nullptr, and calling an empty
    // std::function would throw.
    if (Action)
        Action();
}

void MenuDemo::StoreSession() {
    UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
    // Only fills in what is missing. A session already in the preferences is kept, so the
    // signed-in user need not be "1".
    if (!preferences.HasSession()) {
        QSession session;
        session.UserId = "1";
        session.AccessToken = "demo";
        preferences.SetSession(session);
    }
    // Checked apart from the session, since either one may be stored without the other.
    if (!preferences.HasUserRating())
        preferences.SetUserRating(UserRating(R"({"id":"1","username":"Ann","chips":2500})"));
}

MenuAnimator& MenuDemo::Menu() {
    // Neither result is checked, so this may only be called once the menu scene has been built
    // with its Canvas object.
    return *GameObject::FindInScene("Canvas")->GetComponent<MenuAnimator>();
}

// Puts the screen in its final place directly instead of playing the menu's transition. The home
// screen and the help button are hidden first, as both belong to the view being left.
void MenuDemo::ShowSelectGame(int tab) {
    MenuAnimator& menu = Menu();
    menu.Home->GetGameObject().SetActive(false);
    menu.MenuHelpButton->SetActive(false);
    menu.SelectGame->GetGameObject().SetActive(true);
    menu.SelectGame->AnchoredPosition = {0, 0};
    SelectGameAnimations& tabs = *menu.SelectGameAnimations;
    // Resets the tabs before one is opened. A `tab` outside 1 to 3 matches no branch below and
    // leaves this default state.
    tabs.SetDefaultState();
    if (tab == 1)
        tabs.ShowTab1();
    else if (tab == 2)
        tabs.ShowTab2();
    else if (tab == 3)
        tabs.ShowTab3();
}

namespace {

MenuAnimator& Menu() {
    return MenuDemo::Menu();
}

void ShowSelectGame(int tab) {
    MenuDemo::ShowSelectGame(tab);
}

// The automatic room with the user and two bots seated, its ticker full of names.
AutoRoomPrepare& ShowAutoRoom() {
    MenuAnimator& menu = Menu();
    menu.Home->GetGameObject().SetActive(false);
    menu.MenuHelpButton->SetActive(false);
    menu.UserProfile->GetGameObject().SetActive(false);
    AutoRoomPrepare& room = *AutoRoomPrepare::Instance;
    // The first three names are those of the players seated by the update below; the other six
    // appear only in this list.
    room.SetRoomId("r1", {"Ann", "Bot 2", "Bot 3", "Vera", "Oleg", "Mila", "Anton", "Dasha", "Kirill"});
    menu.PrepareGame->AnchoredPosition = {0, 0};
    menu.PrepareGame->GetGameObject().SetActive(true);
    // Once the slots have started.
    GameObject::Create("Seats").AddComponent<MenuShot>().Action = [] {
        // The players differ in their keys: only Ann has a league and Bot 3 has no country, so the
        // seats are also filled from entries with keys left out.
        AutoRoomChannel::Lists().UpdateRoom.Raise(RoomDTO(JsonNode::Parse(R"({"type":"update_room","gamestate":"0",
        "players":[{"id":"1","username":"Ann","country":"BEL","rating":1520,"chips":2500,"league":"3",
                    "place_1":4,"place_2":3,"place_3":2,"place_4":1},
                   {"id":"bot-2","username":"Bot 2","country":"CHE","rating":980,"chips":1200,"place_1":1,
                    "place_2":1,"place_3":1,"place_4":1},
                   {"id":"bot-3","username":"Bot 3","rating":1210,"chips":640,"place_1":2,"place_2":0,
                    "place_3":1,"place_4":0}]})")));
    };
    // Returned so that a caller can go on with the same room, as "auto room loading demo" does
    // with StartGame.
    return room;
}

void ShowPopup(PopupType type) {
    // Without a controller the request is dropped silently.
    if (PopupController::Instance)
        PopupController::Instance->ShowPopup(type);
}

} // namespace

void MenuDemo::RegisterShot(const std::string& name, std::function<void()> action) {
    // The builder runs when the scene is loaded, long after this call, so it holds its own copy of
    // the action. It copies that again into the component and so can build the scene more than
    // once.
    Service<SceneManager>().Register(name, [action] {
        // Must come before the build, because the menu's session guard looks for a stored session.
        StoreSession();
        MainMenuScene::Build();
        GameObject::Create("Shot").AddComponent<MenuShot>().Action = action;
    });
}

namespace {

void RegisterShot(const std::string& name, std::function<void()> action) {
    MenuDemo::RegisterShot(name, std::move(action));
}

// Profiles as the back end lists them: each one a string.
std::string DemoProfile(int i, int rating, int diff = 0) {
    static constexpr const char* Names[] = {"Lev", "Mira", "Oleg", "Nino", "Ira", "Gia", "Tom", "Eka"};
    static constexpr const char* Countries[] = {"RUS", "GEO", "USA", "ARM", "DEU"};
    // Everything follows from the index, so each run shows the same people. For i = 17 the id is
    // "117", the name "Mira2" (17 % 8 = 1, 17 / 8 = 2), the country "USA" and the league 5. Ids
    // start at 100 and so stay clear of the user's "1".
    Json profile = {{"id", std::to_string(100 + i)},
                    {"username", std::string(Names[i % 8]) + (i >= 8 ? std::to_string(i / 8) : "")},
                    {"rating", rating},
                    {"rating_diff", diff},
                    {"league", 3 + i % 3},
                    {"country", Countries[i % 5]},
                    {"games_total", 40 + 7 * i},
                    {"achievements_counter", i % 4}};
    return WriteJson(profile);
}

// The back end's form of a time, so many days from now.
std::string DemoDate(int days) {
    // Counted from the current time, so a top that is running in the scene is running on whatever
    // day the scene is opened. Negative days give a time in the past.
    const DateTime now = Service<Clock>().UtcNow();
    return Culture::Invariant().FormatDate(now + std::chrono::days(days), "yyyy-MM-dd'T'HH:mm:ss");
}

Json DemoTemporaryTop(const std::string& start, const std::string& finish, int scale) {
    // The two lists run in parallel: the score at an index belongs to the profile at the same
    // index.
    Json users = Json::array(), scores = Json::array();
    for (int i = 0; i < 12; ++i) {
        users.push_back(DemoProfile(i, 1500 - 9 * i));
        // Scores fall by `scale` from row to row: a scale of 100 gives 1200 for the first row and
        // 100 for the twelfth.
        scores.push_back((12 - i) * scale);
    }
    // Rank 23 puts the user below the twelve listed rows. Rewards "1" and "2" are product ids from
    // StoreCatalogue, while "0" matches no product there.
    return {{"started_at", start}, {"finished_at", finish}, {"score", 3 * scale},
            {"rank", 23},          {"reward_1_id", "1"},    {"reward_2_id", "2"},
            {"reward_3_id", "0"},  {"user_list", users},    {"score_list", scores}};
}

// The tops with 20 rows and both temporary tops, on the tab `tab` (0 all time, 1 the month, 2 the day).
void ShowTops(int tab) {
    // Replaces any stored rating, unlike StoreSession, so that the user's rank of 56 falls outside
    // the 20 rows.
    Managers::Instance()->Preferences()->SetUserRating(
        UserRating(R"({"id":"1","username":"Ann","chips":2500,"rating":1031,"total_rank":56,"league":3})"));
    Json top20 = Json::array();
    for (int i = 0; i < 20; ++i)
        top20.push_back(DemoProfile(i, 2400 - 31 * i));
    // Both temporary tops must be in this list, since the results of the two getters are
    // dereferenced unchecked below. The first spans 30 days around now, the second one day from
    // now.
    const TopsDTO tops(
        WriteJson(Json{{"data",
                        {{"rating_top_20", top20},
                         {"temporary_tops", Json::array({DemoTemporaryTop(DemoDate(-12), DemoDate(18), 100),
                                                         DemoTemporaryTop(DemoDate(0), DemoDate(1), 10)})}}}}));
    ShowPopup(PopupType::Tops);
    Top20Popup& popup = *PopupController::Instance->GetPopup(PopupType::Tops)->GetComponent<Top20Popup>();
    popup.Top20View->SetData(tops.RatingTopItems);
    popup.TopMonthlyView->SetData(*tops.GetMounthlyTop());
    popup.TopDailyView->SetData(*tops.GetDailyTop());
    // Once the catalogue has been read again, for the prizes.
    auto& select = GameObject::Create("Tab").AddComponent<MenuShot>();
    // A tenth of a second past the catalogue's own delay, so that the tab is opened after that
    // reading and not before it.
    select.Delay = ProductListManager::InitDelay + 0.1f;
    // The popup is captured by reference and must still exist when the delay has passed.
    select.Action = [&popup, tab] {
        GameObject& tabs = *popup.GetGameObject().Find("Content/Card/Tabs");
        const char* names[] = {"All Time", "Month", "Day"};
        // Raises the button's own event, so the tab changes through the handlers a press would
        // reach. `tab` indexes the names and must be 0, 1 or 2.
        tabs.Find(names[tab])->GetComponent<Button>()->Clicked.Raise();
    };
}

// Prizes of the temporary tops: chips and gems.
void StoreCatalogue() {
    // A product leads to its contents through the codename shared with a currency pack: reward "1"
    // is chips_pack, which holds 25000 chips.
    Managers::Instance()->Preferences()->SetServerProductList(ServerProductList(R"({
      "currency_packs": [{"id": "1", "codename": "chips_pack", "chips": 25000}, {"id": "2", "codename": "gems_pack", "gems": 50}],
      "products": [{"id": "1", "codename": "chips_pack", "category": "currency_pack"},
                   {"id": "2", "codename": "gems_pack", "category": "currency_pack"}]})"));
}

// The hall of fame over the mini-profile: the top of 10, the gap and the segment around the user.
void ShowHallOfFame() {
    MenuAnimator& menu = Menu();
    menu.HallOfFame->GetGameObject().SetActive(true);
    menu.HallOfFame->AnchoredPosition = {0, 0};
    Json top = Json::array(), segment = Json::array();
    for (int i = 0; i < 10; ++i)
        top.push_back(DemoProfile(i, 1099 - 2 * i, i % 3 - 1));
    // The user replaces the profile at index 10. With the segment starting at rank 25 that is rank
    // 35, and the rating of 1031 keeps the order between 1031 above and 1029 below. The top covers
    // ranks 1 to 10 and the segment 25 to 45, which leaves the gap at 11 to 24.
    for (int i = 0; i < 21; ++i)
        segment.push_back(i == 10 ? WriteJson(Json{{"id", "1"},
                                                   {"username", "Ann"},
                                                   {"rating", 1031},
                                                   {"rating_diff", 12},
                                                   {"country", "GEO"},
                                                   {"games_total", 57}})
                                  : DemoProfile(10 + i, 1040 - i, (i % 4) - 2));
    HallOfFameScreen& hall = *menu.HallOfFame->GetGameObject().GetComponent<HallOfFameScreen>();
    // The same rating as in the user's row of the segment, so that the slider and the list agree.
    hall.SetSlider(1031);
    hall.Show(3, 1,
              HallOfFameDTO(WriteJson(Json{{"top_first_rank", 1},
                                           {"top", top},
                                           {"segment_first_rank", 25},
                                           {"segment", segment},
                                           {"division_size", 60}})));
}

template <class T>
T& SettingsRow() {
    // Nothing here is checked for null, so the settings popup must have been shown first.
    return *PopupController::Instance->GetPopup(PopupType::Settings)->GetGameObject().GetComponentInChildren<T>(true);
}

void RegisterTopsAndSettings() {
    for (int tab : {0, 1, 2}) {
        const char* names[] = {"tops all demo", "tops month demo", "tops day demo"};
        RegisterShot(names[tab], [tab] {
            // Stored before the popup opens, so that the prize ids of the temporary tops have
            // products to refer to.
            StoreCatalogue();
            ShowTops(tab);
        });
    }
    RegisterShot("hall of fame demo", [] { ShowHallOfFame(); });
    RegisterShot("settings demo", [] { ShowPopup(PopupType::Settings); });
    RegisterShot("settings profile edit demo", [] {
        ShowPopup(PopupType::Settings);
        SettingsRow<SetProfileSettings>().ShowChangeUsername();
    });
    RegisterShot("settings gifts warning demo", [] {
        ShowPopup(PopupType::Settings);
        SettingsRow<GameChatSetSettings>().ShowWarningContent();
    });
}

} // namespace

void MenuDemo::Register() {
    RegisterTopsAndSettings();
    RegisterShot("menu home demo", nullptr);
    // The menu as the client builds it, with every layer's buttons.
    Service<SceneManager>().Register("menu full demo", [] {
        // Builds the menu without a MenuShot, so the session has to be stored here as well.
        StoreSession();
        BuildMainMenu();
    });
    RegisterShot("menu select game demo", [] { ShowSelectGame(0); });
    RegisterShot("menu select game rating demo", [] { ShowSelectGame(1); });
    RegisterShot("menu select game rooms demo", [] { ShowSelectGame(2); });
    RegisterShot("menu select game single demo", [] { ShowSelectGame(3); });
    RegisterShot("menu single player demo", [] {
        // The select-game screen has to be in place first, as the next call moves on from it.
        ShowSelectGame(0);
        Menu().SelectGameToSingleplayer();
    });
    RegisterShot("menu loading demo", [] {
        GameObject* screen = GameObject::FindInScene("Loading screen");
        if (!screen)
            return;
        // Activated and made opaque before its animation and its text are started.
        screen->SetActive(true);
        screen->GetComponent<CanvasGroup>()->SetAlpha(1);
        screen->GetComponent<LoadingScreenLogic>()->Animator->Play("covered");
        screen->GetComponent<LoadingScreenFlyingText>()->Run();
    });
    RegisterShot("auto room demo", [] { ShowAutoRoom(); });
    // StartGame is called within the same action, ahead of the room update that ShowAutoRoom
    // leaves to its own MenuShot.
    RegisterShot("auto room loading demo", [] { ShowAutoRoom().StartGame("demo"); });
    RegisterShot("no session demo", [] { ShowPopup(PopupType::NoSession); });
    RegisterShot("no connection demo", [] { ShowPopup(PopupType::NoConnection); });
    RegisterShot("rate us demo", [] { ShowPopup(PopupType::RateUs); });
    // Registered from here, so one call to MenuDemo::Register also brings in the rooms' scenes.
    RoomsDemo::Register();
}

} // namespace qv
