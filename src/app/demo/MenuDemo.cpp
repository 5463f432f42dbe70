#include "app/demo/MenuDemo.h"

#include "backend/socket/AutoRoomChannel.h"
#include "core/managers/Managers.h"
#include "core/popups/PopupController.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/records/QSession.h"
#include "core/records/profile/UserRating.h"
#include "menu/loading/LoadingScreenFlyingText.h"
#include "menu/loading/LoadingScreenLogic.h"
#include "menu/navigation/MenuAnimator.h"
#include "menu/navigation/ProfileMover.h"
#include "menu/scene/MainMenuScene.h"
#include "menu/selectgame/SelectGameAnimations.h"
#include "menu/waiting/AutoRoomPrepare.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MethodTable.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/CanvasGroup.h"

#include <functional>
#include <string>

namespace qv {

using namespace platform;

namespace {

// Acts on the scene's second frame, once its own components have started.
class MenuShot : public Component {
public:
    std::function<void()> Action;

protected:
    void DeclareMethods(MethodTable& methods) const override {
        Component::DeclareMethods(methods);
        methods.Add("Act", &MenuShot::Act);
    }
    void Start() override { Invoke("Act", 0); }

private:
    void Act() {
        if (Action)
            Action();
    }
};

// A user who signed in before, so that the session guard keeps the menu.
void StoreSession() {
    UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
    if (!preferences.HasSession()) {
        QSession session;
        session.UserId = "1";
        session.AccessToken = "demo";
        preferences.SetSession(session);
    }
    if (!preferences.HasUserRating())
        preferences.SetUserRating(UserRating(R"({"id":"1","username":"Ann","chips":2500})"));
}

} // namespace

MenuAnimator& MenuDemo::Menu() {
    return *GameObject::FindInScene("Canvas")->GetComponent<MenuAnimator>();
}

void MenuDemo::ShowSelectGame(int tab) {
    MenuAnimator& menu = Menu();
    menu.Home->GetGameObject().SetActive(false);
    menu.MenuHelpButton->SetActive(false);
    menu.SelectGame->GetGameObject().SetActive(true);
    menu.SelectGame->AnchoredPosition = {0, 0};
    SelectGameAnimations& tabs = *menu.SelectGameAnimations;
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
    room.SetRoomId("r1", {"Ann", "Bot 2", "Bot 3", "Vera", "Oleg", "Mila", "Anton", "Dasha", "Kirill"});
    menu.PrepareGame->AnchoredPosition = {0, 0};
    menu.PrepareGame->GetGameObject().SetActive(true);
    // Once the slots have started.
    GameObject::Create("Seats").AddComponent<MenuShot>().Action = [] {
        AutoRoomChannel::Lists().UpdateRoom.Raise(RoomDTO(JsonNode::Parse(R"({"type":"update_room","gamestate":"0",
        "players":[{"id":"1","username":"Ann","country":"BEL","rating":1520,"chips":2500,"league":"3",
                    "place_1":4,"place_2":3,"place_3":2,"place_4":1},
                   {"id":"bot-2","username":"Bot 2","country":"CHE","rating":980,"chips":1200,"place_1":1,
                    "place_2":1,"place_3":1,"place_4":1},
                   {"id":"bot-3","username":"Bot 3","rating":1210,"chips":640,"place_1":2,"place_2":0,
                    "place_3":1,"place_4":0}]})")));
    };
    return room;
}

void ShowPopup(PopupType type) {
    if (PopupController::Instance)
        PopupController::Instance->ShowPopup(type);
}

} // namespace

void MenuDemo::RegisterShot(const std::string& name, std::function<void()> action) {
    Service<SceneManager>().Register(name, [action] {
        StoreSession();
        MainMenuScene::Build();
        GameObject::Create("Shot").AddComponent<MenuShot>().Action = action;
    });
}

void MenuDemo::Register() {
    RegisterShot("menu home demo", nullptr);
    RegisterShot("menu select game demo", [] { ShowSelectGame(0); });
    RegisterShot("menu select game rating demo", [] { ShowSelectGame(1); });
    RegisterShot("menu select game rooms demo", [] { ShowSelectGame(2); });
    RegisterShot("menu select game single demo", [] { ShowSelectGame(3); });
    RegisterShot("menu single player demo", [] {
        ShowSelectGame(0);
        Menu().SelectGameToSingleplayer();
    });
    RegisterShot("menu profile open demo",
                 [] { GameObject::FindInScene("Canvas/User Profile")->GetComponent<ProfileMover>()->Show(); });
    RegisterShot("menu loading demo", [] {
        GameObject* screen = GameObject::FindInScene("Loading screen");
        if (!screen)
            return;
        screen->SetActive(true);
        screen->GetComponent<CanvasGroup>()->SetAlpha(1);
        screen->GetComponent<LoadingScreenLogic>()->Animator->Play("covered");
        screen->GetComponent<LoadingScreenFlyingText>()->Run();
    });
    RegisterShot("auto room demo", [] { ShowAutoRoom(); });
    RegisterShot("auto room loading demo", [] { ShowAutoRoom().StartGame("demo"); });
    RegisterShot("no session demo", [] { ShowPopup(PopupType::NoSession); });
    RegisterShot("no connection demo", [] { ShowPopup(PopupType::NoConnection); });
    RegisterShot("rate us demo", [] { ShowPopup(PopupType::RateUs); });
    RoomsDemo::Register();
}

} // namespace qv
