#include "app/demo/MenuDemo.h"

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

MenuAnimator& Menu() {
    return *GameObject::FindInScene("Canvas")->GetComponent<MenuAnimator>();
}

// The select-game screen at once, with `tab` open (0: none).
void ShowSelectGame(int tab) {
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

void ShowPopup(PopupType type) {
    if (PopupController::Instance)
        PopupController::Instance->ShowPopup(type);
}

void RegisterShot(const std::string& name, std::function<void()> action) {
    Service<SceneManager>().Register(name, [action] {
        StoreSession();
        MainMenuScene::Build();
        GameObject::Create("Shot").AddComponent<MenuShot>().Action = action;
    });
}

} // namespace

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
    RegisterShot("no session demo", [] { ShowPopup(PopupType::NoSession); });
    RegisterShot("no connection demo", [] { ShowPopup(PopupType::NoConnection); });
    RegisterShot("rate us demo", [] { ShowPopup(PopupType::RateUs); });
}

} // namespace qv
