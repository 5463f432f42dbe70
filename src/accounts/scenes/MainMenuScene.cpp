/*
 * Builds the main menu and registers it with the scene manager under its scene name. The play
 * button and the podium's replay request both end in StartOfflineGame, which stores the game
 * options and then changes scene. The sign-in part is put together last, because it needs the
 * canvas, the popup controller, the block screen and the row for the link buttons to exist
 * already.
 */
#include "accounts/scenes/MainMenuScene.h"

#include "accounts/authorization/MenuAuthListener.h"
#include "accounts/scenes/AuthPopups.h"
#include "accounts/scenes/MenuSignIn.h"
#include "accounts/session/SessionChecker.h"
#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/scenes/QScenesManager.h"
#include "core/scenes/SceneNames.h"
#include "platform/Engine.h"
#include "platform/scene/SceneManager.h"

#include <string>
#include <utility>

namespace qv::MainMenuScene {

using namespace platform;
using namespace platform::ui;

namespace {

void StartOfflineGame() {
    UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
    // The options go into the preferences before the load, so they are in place by the time the
    // game scene is built.
    preferences.SetSingleplayerGameOptions("new");
    preferences.SetSingleplayerEnabled(true);
    Managers::Instance()->Scenes()->LoadScene(SceneNames::GamePlay);
}

// A game asked for from the podium ("Play again") starts at once.
class OneMoreGameStarter : public Component {
protected:
    void Start() override {
        // Reads the request and clears it in one step, so a later return to the menu does not
        // start another game by itself.
        if (std::exchange(Managers::Instance()->Preferences()->OneMoreGame, false))
            StartOfflineGame();
    }
};

void BuildScene() {
    AddCamera();
    Canvas& canvas = AddCanvas("Canvas");
    AddBackdrop(canvas, "Background", Theme::Background);
    AddLabel(canvas, "Title", At({0, 60}, {1000, 120}), Term("Scenes/MainMenu/Title"),
             {.Size = Theme::TitleSize * 1.6f, .Font = Theme::BoldFont});

    canvas.GetGameObject().AddComponent<OneMoreGameStarter>();
    AddButton(canvas, "PlayOffline", At({0, -110}, {360, 90}), Term("Scenes/MainMenu/PlayOffline"))
        .Clicked.Subscribe(StartOfflineGame);
    AddButton(canvas, "Quit", At({0, -220}, {360, 90}), Term("Scenes/MainMenu/Quit"), Theme::Secondary)
        .Clicked.Subscribe([] { Engine::Current().RequestQuit(); });

    GameObject::Create("Session Checker").AddComponent<SessionChecker>();

    // The mini profile's links to the providers.
    Image& miniProfile = AddPanel(canvas, "Mini Profile", At(Align::TopLeft, {250, -70}, {460, 100}));
    auto& links = AddRow(miniProfile, "Link Buttons", Fill(Insets::All(18)), 12);

    // One hidden screen is shared: the auth listener and the link handlers receive the same
    // object, so whichever of them switches it changes it for the others too.
    GameObject& block = AddBackdrop(canvas, "Block Screen").GetGameObject();
    block.SetActive(false);
    Add<MenuAuthListener>(canvas, "Auth Listener").BlockScreen = block;

    PopupController& popups = AuthPopups::AddController(canvas);
    AuthPopups::AddUpdateClient(popups);
    accounts::InstallMenuSignIn(canvas, popups, block, links.GetGameObject().GetTransform());
}

} // namespace

void Build() {
    BuildScene();
}

void Register() {
    Service<SceneManager>().Register(std::string(SceneNames::MainMenu), Build);
}

} // namespace qv::MainMenuScene
